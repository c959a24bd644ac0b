#include "game/Position.h"

#include "game/CellMasks.h"
#include "game/RepetitionLog.h"

namespace kelvora {

Position StartPosition() {
  Position p;
  Cell n = 0;
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 4; ++x) p(x, y) = ++n;
  for (int y = 6; y <= 8; ++y)
    for (int x = 5; x <= 8; ++x) p(x, y) = ++n;
  return p;
}

PositionKey KeyOf(const Position& board, bool whiteToMove) {
  PositionKey key;
  key.whiteToMove = whiteToMove;
  key.white = WhiteCells(board);
  key.black = BlackCells(board);
  return key;
}

}  // namespace kelvora
