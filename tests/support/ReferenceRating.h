#pragma once
// The computer players' rating written out plainly over a whole position, for
// tests: the free goal cells and the stragglers found by scanning the cells
// file by file, the n-th straggler paired with the n-th free goal cell, the
// terms added in straggler order. The game rates from piece masks instead; both
// must give the same number to the last bit, because exact ties decide moves.

#include <cmath>

#include "game/ComputerJudgement.h"
#include "game/Position.h"

namespace kelvora::testing {

// On a board with other than twelve pieces of the side, only as many pairs as
// there are both stragglers and free goal cells count.
inline double ReferenceRating(const Position& plane, Side side, double base) {
  const bool black = side == Side::Black;
  auto stretched = [&](int c) {
    const int k = black ? c : 9 - c;
    return k * std::pow(base, k);
  };
  auto own = [&](int v) { return black ? v >= kFirstBlackPiece : v >= 1 && v <= kLastWhitePiece; };
  auto inGoal = [&](int x, int y) { return black ? InBlackGoal(x, y) : InWhiteGoal(x, y); };
  int targetX[13] = {}, targetY[13] = {}, targets = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (inGoal(x, y) && !own(plane(x, y))) {
        ++targets;
        targetX[targets] = x;
        targetY[targets] = y;
      }
  double score = 0;
  int n = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (own(plane(x, y)) && !inGoal(x, y) && n < targets) {
        ++n;
        const double dx = stretched(x) - stretched(targetX[n]);
        const double dy = stretched(y) - stretched(targetY[n]);
        score = score + std::sqrt(dx * dx + dy * dy);
      }
  return score;
}

// The position a candidate stands for.
inline Position PlaneOf(const Position& board, const Candidate& c) {
  Position plane = board;
  plane.cells[c.from] = kEmpty;
  plane.cells[c.to] = c.piece;
  return plane;
}

}  // namespace kelvora::testing
