/*
 * Builds the start board, counts the pieces that have reached their goal, and reduces a board to a
 * key for counting repetitions.
 */
#include "game/Position.h"

#include "game/CellMasks.h"
#include "game/RepetitionLog.h"

namespace kelvora {

Position StartPosition() {
  Position p;
  // Both counters are incremented before use, so a1 gets 1 and e6 gets 13.
  Cell white = 0, black = kLastWhitePiece;
  for (int i = 0; i < kCells; ++i) {
    const int x = Position::FileOf(i), y = Position::RankOf(i);
    if (InBlackGoal(x, y)) p.cells[i] = ++white;
    if (InWhiteGoal(x, y)) p.cells[i] = ++black;
  }
  return p;
}

int PiecesInGoal(const Position& board, bool white) {
  int n = 0;
  for (int i = 0; i < kCells; ++i) {
    const int x = Position::FileOf(i), y = Position::RankOf(i), v = board.cells[i];
    // Each test adds 0 or 1; marks are negative, so neither colour counts them.
    n += white ? IsWhitePiece(v) && InWhiteGoal(x, y) : IsBlackPiece(v) && InBlackGoal(x, y);
  }
  return n;
}

PositionKey KeyOf(const Position& board, bool whiteToMove) {
  PositionKey key;
  key.whiteToMove = whiteToMove;
  key.white = WhiteCells(board);
  key.black = BlackCells(board);
  return key;
}

}  // namespace kelvora
