#pragma once
// The computer players' judgement as plain functions over positions.
//
// Candidate k is the position after the k-th legal move of the side, pieces in
// number order and, per piece, destinations rank 1 first, file a first. A
// candidate is rated by pairing the n-th straggler (a piece outside its goal
// area, file-major over the whole board) with the n-th free goal cell
// (file-major over the goal area) and adding the distances between them on
// stretched coordinates. Lower is better.

#include <array>
#include <vector>

#include "game/Position.h"

namespace kelvora {

enum class Side { White, Black };

// Stretched coordinate for c = 1..8: Black S(c) = c * B^c, White uses the
// mirror T(c) = (9 - c) * B^(9 - c).
struct Stretch {
  std::array<double, kFiles + 1> at{};
};
Stretch StretchFor(Side side, double base);

double RatePlane(const Position& plane, Side side, const Stretch& stretch);

// Rates many planes of one side with one stretch, exactly as RatePlane does,
// but squares each difference of stretched coordinates only once: a term is
// then one lookup per axis and a square root, with no branch to mispredict.
class PlaneRater {
 public:
  PlaneRater(Side side, const Stretch& stretch);
  double Rate(const Position& plane) const;

 private:
  Side side_;
  // (S[a] - S[b])^2 for coordinates a, b = 1..8 at index (a - 1) * 8 + (b - 1).
  std::array<double, kFiles * kFiles> squares_;
};

// Rates planes exactly as RatePlane does from every term of one side and
// stretch, worked out in advance: for a stretch that many moves share, so that
// a term is one lookup.
class TermTable {
 public:
  TermTable(Side side, const Stretch& stretch);
  double Rate(const Position& plane) const;

 private:
  static constexpr int kGoalCells = 12;
  Side side_;
  std::array<double, kCells * kGoalCells> terms_;  // by straggler cell, then goal cell
};

// Fills candidates[0 .. n - 1] (growing the vector, never shrinking it) and
// returns n. The board ends as it began.
int CollectCandidates(Position& board, Side side, std::vector<Position>& candidates);

struct Move {
  int pieceNo = 0;
  int fromX = 0, fromY = 0;
  int toX = 0, toY = 0;
};

// The move that turns `board` into `plane`.
Move MoveBetween(const Position& board, const Position& plane);

}  // namespace kelvora
