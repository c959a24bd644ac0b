#include "game/ComputerJudgement.h"

#include <bit>
#include <cmath>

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

double RatePieces(CellMask pieces, Side side, const Stretch& stretch) {
  // In file-major order ascending bits run file by file, rank 1 first: the
  // order of both scans, over the goal area and over the whole board.
  const CellMask own = Transposed(pieces);
  const CellMask goal = Transposed(side == Side::Black ? kBlackGoal : kWhiteGoal);
  CellMask freeGoalCells = goal & ~own;
  CellMask stragglers = own & ~goal;
  const auto& S = stretch.at;
  // With twelve pieces a side there are as many stragglers as free goal cells.
  double score = 0.0;
  for (; stragglers != 0 && freeGoalCells != 0;
       stragglers &= stragglers - 1, freeGoalCells &= freeGoalCells - 1) {
    const int from = std::countr_zero(stragglers), to = std::countr_zero(freeGoalCells);
    const double dx = S[from / kRanks + 1] - S[to / kRanks + 1];
    const double dy = S[from % kRanks + 1] - S[to % kRanks + 1];
    score = score + std::sqrt(dx * dx + dy * dy);
  }
  return score;
}

int CollectCandidates(Position& board, Side side, std::vector<Candidate>& candidates) {
  const int first = side == Side::Black ? kFirstBlackPiece : 1;
  int count = 0;
  for (int m = first; m < first + kPiecesPerSide; ++m) {
    const Reach reach = MarkReachable(board, m);
    if (reach.markCount == 0) continue;
    // Every marked cell is one destination, rank 1 first, file a first; each
    // mark is used up.
    CellMask destinations = MarkedCells(board);
    EraseMarks(board);
    const auto from = static_cast<std::uint8_t>(Position::IndexOf(reach.fromX, reach.fromY));
    for (; destinations != 0; destinations &= destinations - 1, ++count) {
      if (candidates.size() == static_cast<std::size_t>(count)) candidates.emplace_back();
      candidates[count] = {static_cast<Cell>(m), from,
                           static_cast<std::uint8_t>(std::countr_zero(destinations))};
    }
  }
  return count;
}

}  // namespace kelvora
