#include "game/ComputerPlayer.h"

#include <bit>
#include <cmath>

#include "game/CellMasks.h"
#include "game/Reachability.h"

namespace kelvora {

Stretch StretchFor(Side side, double base) {
  Stretch s;
  for (int c = 1; c <= kFiles; ++c) {
    const int k = side == Side::Black ? c : 9 - c;
    s.at[c] = k * std::pow(base, k);
  }
  return s;
}

namespace {

// A goal area in file-major order (see CellMasks.h).
constexpr CellMask FileMajorGoal(bool black) {
  CellMask m = 0;
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y)
      if (black ? InBlackGoal(x, y) : InWhiteGoal(x, y)) m |= BitOf((x - 1) * kRanks + (y - 1));
  return m;
}
constexpr CellMask kBlackGoal = FileMajorGoal(true);
constexpr CellMask kWhiteGoal = FileMajorGoal(false);

// The distance term of a straggler on file-major cell `from` paired with the
// goal cell `to`.
inline double Distance(const Stretch& stretch, unsigned from, unsigned to) {
  const auto& S = stretch.at;
  const double dx = S[from / kRanks + 1] - S[to / kRanks + 1];
  const double dy = S[from % kRanks + 1] - S[to % kRanks + 1];
  return std::sqrt(dx * dx + dy * dy);
}

// Pairs the n-th straggler with the n-th free goal cell and adds their terms
// in straggler order. In file-major order ascending bits run file by file,
// rank 1 first: the order of both scans, over the goal area and over the
// whole board.
template <typename Term>
double PairAndSum(const Position& plane, Side side, Term term) {
  const bool black = side == Side::Black;
  const CellMask own = Transposed(black ? BlackCells(plane) : WhiteCells(plane));
  const CellMask goal = black ? kBlackGoal : kWhiteGoal;
  CellMask freeGoalCells = goal & ~own;
  CellMask stragglers = own & ~goal;
  // With twelve pieces a side there are as many stragglers as free goal cells.
  double score = 0.0;
  for (; stragglers != 0 && freeGoalCells != 0;
       stragglers &= stragglers - 1, freeGoalCells &= freeGoalCells - 1)
    score = score + term(static_cast<unsigned>(std::countr_zero(stragglers)),
                         static_cast<unsigned>(std::countr_zero(freeGoalCells)));
  return score;
}

}  // namespace

double RatePlane(const Position& plane, Side side, const Stretch& stretch) {
  return PairAndSum(plane, side, [&](unsigned from, unsigned to) { return Distance(stretch, from, to); });
}

PlaneRater::PlaneRater(Side side, const Stretch& stretch) : side_(side) {
  for (int a = 1; a <= kFiles; ++a)
    for (int b = 1; b <= kFiles; ++b) {
      const double d = stretch.at[a] - stretch.at[b];
      squares_[(a - 1) * kFiles + (b - 1)] = d * d;
    }
}

double PlaneRater::Rate(const Position& plane) const {
  // The same products and the same sum as Distance works out.
  return PairAndSum(plane, side_, [&](unsigned from, unsigned to) {
    const double dx2 = squares_[(from / kRanks) * kFiles + to / kRanks];
    const double dy2 = squares_[(from % kRanks) * kFiles + to % kRanks];
    return std::sqrt(dx2 + dy2);
  });
}

namespace {

// A goal cell's place among the twelve: three ranks per file.
unsigned GoalSlot(Side side, unsigned to) {
  const unsigned firstFile = side == Side::Black ? 0 : 4, firstRank = side == Side::Black ? 0 : 5;
  return (to / kRanks - firstFile) * 3 + (to % kRanks - firstRank);
}

}  // namespace

TermTable::TermTable(Side side, const Stretch& stretch) : side_(side) {
  for (CellMask goal = side == Side::Black ? kBlackGoal : kWhiteGoal; goal != 0; goal &= goal - 1) {
    const auto to = static_cast<unsigned>(std::countr_zero(goal));
    for (unsigned from = 0; from < kCells; ++from)
      terms_[from * kGoalCells + GoalSlot(side, to)] = Distance(stretch, from, to);
  }
}

double TermTable::Rate(const Position& plane) const {
  return PairAndSum(plane, side_, [&](unsigned from, unsigned to) {
    return terms_[from * kGoalCells + GoalSlot(side_, to)];
  });
}

int CollectCandidates(Position& board, Side side, std::vector<Position>& candidates) {
  const int first = side == Side::Black ? kFirstBlackPiece : 1;
  int count = 0;
  for (int m = first; m < first + kPiecesPerSide; ++m) {
    const Reach reach = MarkReachable(board, m);
    if (reach.markCount == 0) continue;
    // Every marked cell is one destination, rank 1 first, file a first. Each
    // mark is used up; the lifted piece's plane without marks is what all
    // planes of this piece share.
    CellMask destinations = MarkedCells(board);
    const int found = CountOf(destinations);
    EraseMarks(board);
    Position base = board;
    base(reach.fromX, reach.fromY) = kEmpty;
    if (candidates.size() < static_cast<std::size_t>(count + found)) candidates.resize(count + found);
    for (; destinations != 0; destinations &= destinations - 1) {
      Position& plane = candidates[count++];
      plane = base;
      plane.cells[std::countr_zero(destinations)] = static_cast<Cell>(m);
    }
  }
  return count;
}

Move MoveBetween(const Position& board, const Position& plane) {
  // The origin is the cell the plane has emptied, the destination the one it
  // has filled; of several, the last in file-major order.
  const CellMask emptied = Transposed(EmptyCells(plane) & PieceCells(board));
  const CellMask filled = Transposed(PieceCells(plane) & EmptyCells(board));
  auto last = [](CellMask m) { return kCells - 1 - std::countl_zero(m); };
  Move move;
  if (emptied != 0) {
    move.fromX = last(emptied) / kRanks + 1;
    move.fromY = last(emptied) % kRanks + 1;
    move.pieceNo = board(move.fromX, move.fromY);
  }
  if (filled != 0) {
    move.toX = last(filled) / kRanks + 1;
    move.toY = last(filled) % kRanks + 1;
  }
  return move;
}

}  // namespace kelvora
