// Where a piece can go: the marks, their count, and agreement with a plainly
// written breadth-first search over many positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "checks/LongChains.h"
#include "checks/Positions.h"
#include "checks/ReferenceReach.h"
#include "game/CellMasks.h"
#include "game/Game.h"
#include "game/Reachability.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

// Checks every cell of a marked board against the reference search.
void ExpectMarksAgree(const Position& before, const Position& after, int piece, const Reach& reach) {
  // Files and ranks count from 1, so 0 still means that no cell held the piece, and the assertion
  // below stops the comparison. It leaves only this helper; a caller that must stop too has to
  // check for fatal failures.
  int x0 = 0, y0 = 0;
  for (int i = 0; i < kCells; ++i)
    if (before.cells[i] == piece) x0 = Position::FileOf(i), y0 = Position::RankOf(i);
  ASSERT_GT(x0, 0);
  const auto ref = ReferenceReach(before, x0, y0);
  EXPECT_EQ(reach.fromX, x0);
  EXPECT_EQ(reach.fromY, y0);
  EXPECT_EQ(reach.markCount, ref.count);
  int marked = 0, deepest = 0;
  for (int i = 0; i < kCells; ++i) {
    // An unreached cell must keep its old content, the piece's own cell included, so a mark too
    // many fails just as a missing one does.
    Cell want = before.cells[i];
    if (ref.step[i]) want = kStepMark;
    if (ref.jumps[i] > 0) want = JumpMark(ref.jumps[i]);
    EXPECT_EQ(after.cells[i], want) << "cell " << CellName(Position::FileOf(i), Position::RankOf(i));
    // Marks are the negative values: pieces are positive and an empty cell is 0. The count matches
    // markCount only if the board carried no marks before.
    marked += after.cells[i] < 0;
    deepest = std::max(deepest, ref.jumps[i]);
  }
  EXPECT_EQ(marked, reach.markCount);
  EXPECT_EQ(reach.deepestLevel, deepest);
}

// One position, the piece to mark for and the full outcome. The list has to name every marked
// cell, since the whole board and the count are compared; deepest is the highest jump level
// reached, 0 when there are only steps or no marks.
struct MarkCase {
  const char* name;
  Position board;
  int piece;
  std::vector<std::pair<const char*, int>> marks;  // every marked cell
  int deepest;
};

TEST(Reachability, MarksOfKnownPositions) {
  const Position start = StartPosition();
  const std::vector<MarkCase> cases = {
      // The directions, as a player meets them: along files and ranks, never
      // across a corner.
      {"d4 alone: a step each way",
       With({{"d4", 1}}),
       1,
       {{"d5", kStepMark}, {"c4", kStepMark}, {"d3", kStepMark}, {"e4", kStepMark}},
       0},
      {"d4 ringed by eight: a jump each way",
       With({{"d4", 1},
             {"c3", 2},
             {"c4", 3},
             {"c5", 4},
             {"d3", 5},
             {"d5", 6},
             {"e3", 7},
             {"e4", 8},
             {"e5", 9}}),
       1,
       {{"d6", -1}, {"b4", -1}, {"d2", -1}, {"f4", -1}},
       1},
      {"start d3", start, 12, {{"d4", kStepMark}, {"e3", kStepMark}}, 0},
      {"start c3", start, 11, {{"c4", kStepMark}, {"e3", -1}}, 1},
      {"start a1 walled in", start, 1, {}, 0},
      {"c3 with c4 c6 d5",
       With({{"c3", 1}, {"c4", 2}, {"c6", 3}, {"d5", 4}}),
       1,
       {{"b3", kStepMark}, {"c2", kStepMark}, {"d3", kStepMark}, {"c5", -1}, {"c7", -2}, {"e5", -2}},
       2},
      {"a1 corner: only up and right",
       With({{"a1", 13}, {"a2", 1}, {"b1", 2}}),
       13,
       {{"a3", -1}, {"c1", -1}},
       1},
      {"walled in on the edge, landing off the board",
       With({{"h7", 5}, {"h8", 6}, {"g7", 17}, {"f7", 19}, {"h6", 18}, {"h5", 20}}),
       5,
       {},
       0},
      {"jumps white and black alike",
       With({{"d4", 20}, {"d5", 1}, {"e4", 14}, {"d3", 7}, {"c4", 24}}),
       20,
       {{"d6", -1}, {"f4", -1}, {"d2", -1}, {"b4", -1}},
       1},
      // e5 is reached by two jumps (c3-c5-e5) and by four (c3-e3-g3-g5-e5).
      {"two jumps beat four",
       With({{"c3", 1}, {"c4", 2}, {"d5", 3}, {"d3", 4}, {"f3", 5}, {"g4", 6}, {"f5", 7}}),
       1,
       {{"b3", kStepMark}, {"c2", kStepMark}, {"c5", -1}, {"e3", -1}, {"e5", -2}, {"g3", -2}, {"g5", -3}},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Position board = c.board;
    const Reach reach = MarkReachable(board, c.piece);
    Position want = c.board;
    for (auto [cell, mark] : c.marks) At(want, cell) = static_cast<Cell>(mark);
    EXPECT_EQ(board, want);
    EXPECT_EQ(reach.markCount, static_cast<int>(c.marks.size()));
    EXPECT_EQ(reach.deepestLevel, c.deepest);
    EXPECT_TRUE(reach.found);
  }
}

TEST(Reachability, PieceThatNoCellHoldsMarksNothing) {
  Position board = With({{"c3", 1}, {"c4", 2}});
  const Position before = board;
  const Reach reach = MarkReachable(board, 17);
  EXPECT_FALSE(reach.found);
  EXPECT_EQ(reach.markCount, 0);
  EXPECT_EQ(board, before);
}

TEST(Reachability, MarksLeftFromAnEarlierCallAreNotCleared) {
  // d3 carries a stale mark: it is stepped on and counted again. The stale c6
  // is no landing and stays as it was.
  Position board = With({{"c3", 1}, {"c4", 2}});
  // A negative value counts as an empty cell, so d3 can be stepped on, and c6 is no piece that
  // could be jumped from c5.
  At(board, "d3") = -1;
  At(board, "c6") = -2;
  const Reach reach = MarkReachable(board, 1);
  EXPECT_EQ(At(board, "d3"), kStepMark);
  EXPECT_EQ(At(board, "c5"), -1);
  EXPECT_EQ(At(board, "c6"), -2);  // untouched
  EXPECT_EQ(reach.markCount, 4);   // b3, c2, d3 and c5
}

TEST(Reachability, LongChainsKeepTheirLevelsApartFromTheStepMark) {
  // Level 9 is the last whose mark is simply -level; level 10 would give -10, the step mark, so
  // from there on the marks must lie below it.
  for (int hops : {9, 10, 15}) {
    SCOPED_TRACE(hops);
    const Position before = Snake(hops);
    Position board = before;
    const Reach reach = MarkReachable(board, 1);
    ExpectMarksAgree(before, board, 1, reach);
    EXPECT_EQ(reach.deepestLevel, hops);
    // Only a1's two neighbours are step cells.
    EXPECT_EQ(std::count(board.cells.begin(), board.cells.end(), kStepMark), 1);  // a2 (b1 is taken)
    for (int level = 10; level <= hops; ++level) EXPECT_LT(JumpMark(level), kStepMark);
  }
}

TEST(Reachability, AgreesWithPlainSearchOnRandomPositions) {
  std::mt19937 rng(20261222);
  std::array<int, kCells> order{};
  for (int i = 0; i < kCells; ++i) order[i] = i;
  int deepest = 0;
  for (int round = 0; round < 3000; ++round) {
    std::shuffle(order.begin(), order.end(), rng);
    // Fewer pieces now and then, so that long chains come up too.
    const int pieces = round % 3 == 0 ? 24 : 8 + static_cast<int>(rng() % 17);
    Position before;
    // The shuffled list holds each cell once, so its first entries give the pieces distinct cells;
    // between 8 and 24 pieces are placed.
    for (int n = 1; n <= pieces; ++n) before.cells[order[n - 1]] = static_cast<Cell>(n);
    for (int piece = 1; piece <= pieces; ++piece) {
      // MarkReachable writes into its board and does not clear old marks, so every piece starts
      // from a fresh copy.
      Position board = before;
      const Reach reach = MarkReachable(board, piece);
      ASSERT_NO_FATAL_FAILURE(ExpectMarksAgree(before, board, piece, reach));
      deepest = std::max(deepest, reach.deepestLevel);
      Position erased = board;
      EraseMarks(erased);
      ASSERT_EQ(erased, before) << "a piece moved";
      // The helper's EXPECT failures do not end the test by themselves; this stops at the first
      // bad position instead of reporting thousands.
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GE(deepest, 4);  // the sample reached real chains
}

TEST(Reachability, PointStepsLeavesTheSharedValuesAsPromised) {
  WiredGame wired;
  auto& [st, win, clock, rng, game] = wired;
  st.Board = StartPosition();
  // Start values other than 9, so the 9 expected below must come from PointSteps, which leaves
  // both one past the board's edge.
  st.CellX = 4;
  st.CellY = 2;
  st.PieceNo = 11;  // c3
  game.PointSteps();
  EXPECT_EQ(st.FromX, 3);
  EXPECT_EQ(st.FromY, 3);
  Position marked = StartPosition();
  At(marked, "c4") = kStepMark;
  At(marked, "e3") = -1;
  EXPECT_EQ(st.Board, marked);
  EXPECT_EQ(st.CellX, 9);
  EXPECT_EQ(st.CellY, 9);
  EXPECT_TRUE(win.calls.empty());

  game.EraseMoves();
  // For a piece that is not found, FromX and FromY must keep these values.
  st.FromX = 7;
  st.FromY = 7;
  st.PieceNo = 30;  // no cell holds it
  game.PointSteps();
  EXPECT_EQ(st.FromX, 7);
  EXPECT_EQ(st.FromY, 7);
  EXPECT_EQ(st.Board, StartPosition());
}

// The shared test positions are what their names say under the rules as they
// stand: a change of rule that breaks one fails here, not silently elsewhere.
TEST(Reachability, SharedPositionsAreWhatTheirNamesSay) {
  auto movesOf = [](Position board, Cell piece) { return MarkReachable(board, piece).markCount; };
  {
    SCOPED_TRACE("kBlackWalledIn: no Black piece can move");
    const Position p = FromPicture(testing::kBlackWalledIn);
    EXPECT_EQ(std::popcount(WhiteCells(p)), kPiecesPerSide);
    EXPECT_EQ(std::popcount(BlackCells(p)), kPiecesPerSide);
    for (int piece = kFirstBlackPiece; piece <= kLastPiece; ++piece)
      EXPECT_EQ(movesOf(p, static_cast<Cell>(piece)), 0) << piece;
  }
  {
    SCOPED_TRACE("kCircle: a Black piece shut in on g8, White's pieces on the rest of its goal");
    const Position p = FromPicture(testing::kCircle);
    const Cell g8 = At(p, "g8");
    ASSERT_TRUE(IsBlackPiece(g8));
    EXPECT_EQ(movesOf(p, g8), 0);
    EXPECT_EQ(WhiteCells(p) & kWhiteGoal, kWhiteGoal & ~BitOf(Position::IndexOf(7, 8)));
    EXPECT_FALSE(WhiteHome(p));
    EXPECT_FALSE(BlackHome(p));
  }
  for (int hops = 1; hops <= kMaxJumpLevel; ++hops) {
    SCOPED_TRACE(::testing::Message()
                 << "Snake(" << hops << "): the least chain to its end has that many hops");
    Position board = Snake(hops);
    EXPECT_EQ(MarkReachable(board, 1).deepestLevel, hops);
    EXPECT_EQ(At(board, kSnakeLandings[hops]), JumpMark(hops));
  }
}

// What a screen reader tells of a pick: the cells in the order told, the
// board untouched, whatever marks it carried.
TEST(Reachability, ReachableCellsAreTheMarkedOnesStepsFirst) {
  struct Case {
    const char* name;
    Position board;
    int piece;
    std::vector<const char*> cells;
  };
  Position marked = StartPosition();
  marked(4, 4) = kStepMark;  // left from an earlier marking: not a piece in the way
  marked(8, 1) = JumpMark(2);
  const std::vector<Case> cases = {
      {"start d2: a step and a jump", StartPosition(), 8, {"e2", "d4"}},
      {"start c3: e3 over d3 after the step", StartPosition(), 11, {"c4", "e3"}},
      {"start a1 walled in", StartPosition(), 1, {}},
      {"start d2 on a marked board", marked, 8, {"e2", "d4"}},
      {"no such piece", StartPosition(), 0, {}},
      {"c3 with c4 c6 d5: steps, one jump, two",
       With({{"c3", 1}, {"c4", 2}, {"c6", 3}, {"d5", 4}}),
       1,
       {"c2", "b3", "d3", "c5", "e5", "c7"}},
  };
  for (const Case& c : cases) {
    const Position before = c.board;
    std::vector<std::string> told;
    for (int i : ReachableCells(c.board, c.piece))
      told.push_back(CellName(Position::FileOf(i), Position::RankOf(i)));
    EXPECT_EQ(told, std::vector<std::string>(c.cells.begin(), c.cells.end())) << c.name;
    EXPECT_EQ(c.board, before) << c.name;
  }
}

TEST(Reachability, PiecesInGoalCountEachSideInItsOwn) {
  Position p = StartPosition();
  EXPECT_EQ(PiecesInGoal(p, true), 0);
  EXPECT_EQ(PiecesInGoal(p, false), 0);
  p = With({{"h8", 1}, {"e6", 2}, {"d6", 3}, {"a1", 13}, {"e3", 14}, {"h8", 1}});
  EXPECT_EQ(PiecesInGoal(p, true), 2);   // d6 is outside
  EXPECT_EQ(PiecesInGoal(p, false), 1);  // e3 is outside; White's pieces count for White only
  p = With({{"a1", 1}, {"h8", 13}});     // each in the other's goal
  EXPECT_EQ(PiecesInGoal(p, true), 0);
  EXPECT_EQ(PiecesInGoal(p, false), 0);
}

TEST(Reachability, JumpMarkEncoding) {
  for (int level = 1; level <= kMaxJumpLevel; ++level) {
    EXPECT_EQ(JumpLevelOf(JumpMark(level)), level);
    EXPECT_NE(JumpMark(level), kStepMark);
  }
  for (int level = 1; level <= 9; ++level) EXPECT_EQ(JumpMark(level), -level);
  // Level 0 means no jump landing: the step mark, an empty cell and a piece all give it.
  EXPECT_EQ(JumpLevelOf(kStepMark), 0);
  EXPECT_EQ(JumpLevelOf(0), 0);
  EXPECT_EQ(JumpLevelOf(13), 0);
}

}  // namespace
}  // namespace kelvora
