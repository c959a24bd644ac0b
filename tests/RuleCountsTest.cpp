// The rules alone, pinned: how many moves each side has in a fixed set of
// positions, and how many sequences of two and three moves (sides taking
// turns) follow from there, counted through the marking and the candidates
// the computer collects. Nothing here rates a move or draws a number, so a
// change to the computer's judgement leaves these counts as they are, while a
// fault in the marking moves them; the play is pinned apart, in
// PlaySignatureTest.cpp.
//
// A deliberate change of a rule (a direction, what a jump may cross) changes
// them: the failure prints each row as it now counts; put those rows in the
// table in the same commit and say why. Any other change must leave them.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/LongChains.h"
#include "checks/PlayedPositions.h"
#include "game/CellMasks.h"
#include "game/ComputerJudgement.h"
#include "game/Reachability.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

struct Counts {
  int moves = 0;    // (piece, destination) pairs, as the computer collects them
  int steps = 0;    // of the destinations, those one plain step away
  int cells = 0;    // cells at least one piece of the side can reach
  int deepest = 0;  // the most jumps any least chain needs
  std::uint64_t twoMoves = 0, threeMoves = 0;

  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
  *os << "{" << c.moves << ", " << c.steps << ", " << c.cells << ", " << c.deepest << ", " << c.twoMoves
      << ", " << c.threeMoves << "}";
}

Side Other(Side side) { return side == Side::White ? Side::Black : Side::White; }

// The sequences of `depth` moves from `board`, `side` first.
std::uint64_t Sequences(const Position& board, Side side, int depth) {
  std::vector<Candidate> candidates;
  const int n = CollectCandidates(board, side, candidates);
  if (depth == 1) return static_cast<std::uint64_t>(n);
  std::uint64_t total = 0;
  for (int k = 0; k < n; ++k) {
    Position after = board;
    after.cells[candidates[k].to] = candidates[k].piece;
    after.cells[candidates[k].from] = kEmpty;
    total += Sequences(after, Other(side), depth - 1);
  }
  return total;
}

Counts CountsOf(const Position& board, Side side) {
  Counts c;
  std::vector<Candidate> candidates;
  c.moves = CollectCandidates(board, side, candidates);
  const int first = side == Side::White ? 1 : kFirstBlackPiece;
  CellMask reached = 0;
  for (int piece = first; piece < first + kPiecesPerSide; ++piece) {
    Position marked = board;
    const Reach reach = MarkReachable(marked, piece);
    c.steps += std::popcount(CellsEqual(marked, kStepMark));
    c.deepest = std::max(c.deepest, reach.deepestLevel);
    reached |= MarkedCells(marked);
  }
  c.cells = std::popcount(reached);
  c.twoMoves = Sequences(board, side, 2);
  c.threeMoves = Sequences(board, side, 3);
  return c;
}

struct Row {
  const char* position;
  Side side;  // the side whose moves are counted, and which moves first
  Counts counts;
};

// The positions the benchmarks and the fixtures name.
Position Named(const std::string& name) {
  for (const NamedPosition& p : PlayedPositions())
    if (p.name == name) return p.board;
  if (name == "kBlackWalledIn") return FromPicture(testing::kBlackWalledIn);
  if (name == "kCircle") return FromPicture(testing::kCircle);
  if (name == "Snake(15)") return Snake(15);
  throw std::invalid_argument("no position named " + name);
}

// The pins.
const Row kRows[] = {
    // position, side: moves, of them steps, cells reached, deepest chain, sequences of two, of three
    {"start", Side::White, {14, 7, 7, 1, 196, 4412}},
    {"start", Side::Black, {14, 7, 7, 1, 196, 4412}},
    {"mid-game", Side::White, {33, 18, 14, 2, 1188, 42437}},
    {"mid-game", Side::Black, {35, 15, 15, 3, 1227, 45342}},
    {"crowded", Side::White, {23, 12, 12, 2, 636, 18930}},
    {"crowded", Side::Black, {26, 13, 14, 2, 670, 21182}},
    {"kBlackWalledIn", Side::White, {23, 13, 10, 1, 73, 1960}},
    {"kBlackWalledIn", Side::Black, {0, 0, 0, 0, 0, 0}},
    {"kCircle", Side::White, {18, 11, 11, 1, 307, 7645}},
    {"kCircle", Side::Black, {17, 7, 8, 2, 306, 7028}},
    {"Snake(15)", Side::White, {46, 25, 24, 15, 1755, 80389}},
    {"Snake(15)", Side::Black, {38, 31, 21, 2, 1706, 67300}},
};

TEST(RuleCounts, FixedPositionsCountAsPinned) {
  for (const Row& row : kRows) {
    const char* side = row.side == Side::White ? "White" : "Black";
    SCOPED_TRACE(::testing::Message() << row.position << ", " << side);
    const Counts counts = CountsOf(Named(row.position), row.side);
    EXPECT_EQ(counts, row.counts) << "now: {\"" << row.position << "\", Side::" << side << ", "
                                  << ::testing::PrintToString(counts) << "},";
  }
}

}  // namespace
}  // namespace kelvora
