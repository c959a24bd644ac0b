#pragma once
// The move rules as plain functions over a position.
//
// A piece moves either one plain step onto an empty neighbour, or by a chain
// of jumps, each over an occupied neighbour (either colour) onto the empty cell
// straight behind it; the neighbours are those along kDirections. MarkReachable
// writes the step mark on every step cell and, on every cell a chain reaches,
// the jump mark of the least number of jumps that reach it.

#include <vector>

#include "game/Position.h"

namespace kelvora {

struct Reach {
  bool found = false;  // a cell holds the piece
  int fromX = 0, fromY = 0;
  int markCount = 0;
  int deepestLevel = 0;
};

// Marks the cells `piece` can reach. Cells that already carry marks are treated
// as the marking always treats them: a neighbour with any mark is stepped on
// (and counted) again, and a marked cell is never a landing.
Reach MarkReachable(Position& board, int piece);

// The cells `piece` can move to, as indices of Position::cells: the step cells
// first, then by the least number of jumps, each group in index order (rank 1
// first, file a first). Marks on a copy of `board`, cleared first: nothing of
// `board` changes. Empty when no cell holds the piece.
std::vector<int> ReachableCells(const Position& board, int piece);

// Every mark back to empty.
void EraseMarks(Position& board);

}  // namespace kelvora
