#include "game/ComputerPlayer.h"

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

double RatePlane(const Position& plane, Side side, const Stretch& stretch) {
  const bool black = side == Side::Black;
  int TargetX[kPiecesPerSide + 1];
  std::int16_t TargetY[kPiecesPerSide + 1];

  int targets = 0;
  const int goalX0 = black ? 1 : 5, goalY0 = black ? 1 : 6;
  for (int x = goalX0; x < goalX0 + 4; ++x)
    for (int y = goalY0; y < goalY0 + 3; ++y) {
      const int v = plane(x, y);
      const bool free = black ? v < kFirstBlackPiece : (v < 1 || v > kLastWhitePiece);
      if (free) {
        ++targets;
        TargetX[targets] = x;
        TargetY[targets] = static_cast<std::int16_t>(y);
      }
    }

  const auto& S = stretch.at;
  int n = 0;
  double score = 0.0;
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y) {
      const int v = plane(x, y);
      const bool straggler = black ? (v >= kFirstBlackPiece && !InBlackGoal(x, y))
                                   : (IsWhitePiece(v) && !InWhiteGoal(x, y));
      if (!straggler) continue;
      // With twelve pieces a side there are as many stragglers as free cells.
      if (++n > targets) return score;
      const double dx = S[x] - S[TargetX[n]];
      const double dy = S[y] - S[TargetY[n]];
      score = score + std::sqrt(dx * dx + dy * dy);
    }
  return score;
}

int CollectCandidates(Position& board, Side side, std::vector<Position>& candidates) {
  const int first = side == Side::Black ? kFirstBlackPiece : 1;
  int count = 0;
  for (int m = first; m < first + kPiecesPerSide; ++m) {
    const Reach reach = MarkReachable(board, m);
    if (reach.markCount == 0) continue;
    // Lifted piece and used-up marks: what every plane of this piece shares.
    Position base = board;
    base(reach.fromX, reach.fromY) = kEmpty;
    int destinations[kCells];
    int found = 0;
    for (int i = 0; i < kCells; ++i) {
      if (base.cells[i] < 0) {
        base.cells[i] = kEmpty;
        board.cells[i] = kEmpty;
        destinations[found++] = i;
      }
    }
    if (candidates.size() < static_cast<std::size_t>(count + found)) candidates.resize(count + found);
    for (int j = 0; j < found; ++j) {
      Position& plane = candidates[count + j];
      plane = base;
      plane.cells[destinations[j]] = static_cast<Cell>(m);
    }
    count += found;
  }
  return count;
}

Move MoveBetween(const Position& board, const Position& plane) {
  Move move;
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y) {
      if (plane(x, y) == kEmpty && board(x, y) > 0) {
        move.fromX = x;
        move.fromY = y;
      }
      if (plane(x, y) > 0 && board(x, y) == kEmpty) {
        move.toX = x;
        move.toY = y;
      }
    }
  if (move.fromX > 0) move.pieceNo = board(move.fromX, move.fromY);
  return move;
}

}  // namespace kelvora
