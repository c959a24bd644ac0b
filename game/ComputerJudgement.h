#pragma once
// The computer players' judgement as plain functions.
//
// Candidate k is the position after the k-th legal move of the side, pieces in
// number order and, per piece, destinations rank 1 first, file a first. It is
// kept as the move that makes it from the Board, not as a copy of the Board.
// A candidate is rated by pairing the n-th straggler (a piece outside its goal
// area, file-major over the whole board) with the n-th free goal cell
// (file-major over the goal area) and adding the distances between them on
// stretched coordinates, in straggler order. Lower is better. Only the rated
// side's own pieces count, so a rating needs nothing but where they stand.

#include <array>
#include <cstdint>
#include <vector>

#include "game/CellMasks.h"
#include "game/Position.h"

namespace kelvora {

enum class Side { White, Black };

// Stretched coordinate for c = 1..8: Black S(c) = c * B^c, White uses the
// mirror T(c) = (9 - c) * B^(9 - c).
struct Stretch {
  std::array<double, kFiles + 1> at{};
};
Stretch StretchFor(Side side, double base);

// The position after `piece` moves from cell index `from` to cell index `to`.
struct Candidate {
  Cell piece = 0;
  std::uint8_t from = 0, to = 0;
};

// Fills candidates[0 .. n - 1] (growing the vector, never shrinking it) and
// returns n. The board ends as it began.
int CollectCandidates(Position& board, Side side, std::vector<Candidate>& candidates);

// The rating of a position in which `side`'s pieces stand on `pieces`.
double RatePieces(CellMask pieces, Side side, const Stretch& stretch);

// The cells of the moving side's pieces once candidate `c` is played.
constexpr CellMask PiecesAfter(CellMask pieces, const Candidate& c) {
  return (pieces & ~BitOf(c.from)) | BitOf(c.to);
}

}  // namespace kelvora
