#pragma once
// What a pick tells a player who cannot see the board: where the piece can
// go, from the game's own rules applied to a copy of the board
// (game/Reachability.h), steps first, then by the least number of jumps.
//
//   PickWords(board, piece, cell)   "d2 picked; reaches e2, d4" or "a1 picked; it cannot move"
//   ReachOf(board, piece)           the same cells as the board picture's (ui/window/BoardCells.h)

#include <QString>
#include <QStringList>
#include <vector>

#include "game/Position.h"
#include "game/Reachability.h"
#include "ui/access/Spoken.h"
#include "ui/window/BoardCells.h"

namespace kelvora {

inline std::vector<int> ReachOf(const Position& board, int piece) {
  std::vector<int> reach;
  for (int i : ReachableCells(board, piece))
    reach.push_back(cells::IndexOf(Position::FileOf(i), Position::RankOf(i)));
  return reach;
}

inline QString CellNameOf(int index) { return spoken::CellName(cells::FileOf(index), cells::RankOf(index)); }

inline QString PickWords(const Position& board, int piece, int cell) {
  QStringList reach;
  for (int i : ReachOf(board, piece)) reach << CellNameOf(i);
  if (reach.isEmpty()) return QString::fromLatin1(spoken::kCannotMove).arg(CellNameOf(cell));
  return QString::fromLatin1(spoken::kReaches).arg(CellNameOf(cell), reach.join(QStringLiteral(", ")));
}

}  // namespace kelvora
