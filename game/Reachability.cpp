#include "game/Reachability.h"

#include "game/CellMasks.h"

namespace kelvora {
namespace {

// The loops below run over a constant table of a few rows; unrolled, each
// direction is one constant shift, as fast as writing them out by hand.
constexpr CellMask Neighbours(CellMask m) {
  CellMask n = 0;
#pragma GCC unroll 16
  for (const Direction d : kDirections) n |= Shifted(m, d);
  return n;
}

// The landings of one jump from any cell of `from` over a cell of `over`.
constexpr CellMask JumpsFrom(CellMask from, CellMask over) {
  CellMask landings = 0;
#pragma GCC unroll 16
  for (const Direction d : kDirections) landings |= Shifted(Shifted(from, d) & over, d);
  return landings;
}

// Writes `mark` on every cell of `cells`; returns how many there were.
int Write(Position& board, CellMask cells, Cell mark) {
  int n = 0;
  for (; cells != 0; cells &= cells - 1, ++n) board.cells[std::countr_zero(cells)] = mark;
  return n;
}

}  // namespace

Reach MarkReachable(Position& board, int piece) {
  Reach r;
  // No cell can hold a value outside 1..127, and 0 or less is no piece.
  if (piece <= 0 || piece > 127) return r;
  const CellMask holders = CellsEqual(board, static_cast<Cell>(piece));
  if (holders == 0) return r;
  const int from = std::countr_zero(holders);
  r.found = true;
  r.fromX = Position::FileOf(from);
  r.fromY = Position::RankOf(from);

  // A step goes onto any neighbour without a piece, marked or not; a jump
  // lands only on a cell that is empty and unmarked. Breadth-first by jump
  // level, so every landing gets the least number of jumps that reach it.
  const CellMask pieces = PieceCells(board);
  const CellMask steps = Neighbours(BitOf(from)) & ~pieces;
  CellMask landable = EmptyCells(board) & ~steps;
  int count = Write(board, steps, kStepMark);

  int level = 0;
  for (CellMask frontier = BitOf(from);;) {
    frontier = JumpsFrom(frontier, pieces) & landable;
    if (frontier == 0) break;
    ++level;
    count += Write(board, frontier, JumpMark(level));
    landable &= ~frontier;
  }
  r.markCount = count;
  r.deepestLevel = level;
  return r;
}

std::vector<int> ReachableCells(const Position& board, int piece) {
  Position marked = board;
  EraseMarks(marked);
  const Reach reach = MarkReachable(marked, piece);
  std::vector<int> cells;
  for (int level = 0; level <= reach.deepestLevel; ++level)
    for (int i = 0; i < kCells; ++i)
      if (IsMark(marked.cells[i]) && JumpLevelOf(marked.cells[i]) == level) cells.push_back(i);
  return cells;
}

void EraseMarks(Position& board) {
  // Written without a branch, so that the compiler does sixteen cells at a time.
  for (Cell& c : board.cells) c = c < 0 ? kEmpty : c;
}

}  // namespace kelvora
