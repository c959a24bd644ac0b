#pragma once
// Small helpers to lay out test positions, by cell name or as a picture.

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "checks/RecordReader.h"
#include "game/Position.h"

namespace kelvora {

inline std::pair<int, int> CellAt(std::string_view name) {
  const auto cell = ParseCellName(name);
  if (!cell) throw std::invalid_argument("bad cell name");
  return {cell->x, cell->y};
}

inline Cell& At(Position& p, std::string_view name) {
  auto [x, y] = CellAt(name);
  return p(x, y);
}
inline Cell At(const Position& p, std::string_view name) {
  auto [x, y] = CellAt(name);
  return p(x, y);
}

// Lays out a position from a picture, rank 8 first: '.' empty, 'W' and 'B'
// pieces numbered in reading order from the bottom rank up (a1 first).
inline Position FromPicture(const char* const (&rows)[8]) {
  Position p;
  int white = 0, black = kLastWhitePiece;
  for (int y = 1; y <= kRanks; ++y)
    for (int x = 1; x <= kFiles; ++x) {
      const char c = rows[kRanks - y][2 * (x - 1)];
      if (c == 'W') p(x, y) = static_cast<Cell>(++white);
      if (c == 'B') p(x, y) = static_cast<Cell>(++black);
    }
  if (white > kLastWhitePiece || black > kLastPiece)
    throw std::invalid_argument("more than twelve pieces of a colour");
  return p;
}

// A position with the given pieces on the given cells, the rest empty.
inline Position With(std::initializer_list<std::pair<std::string_view, int>> pieces) {
  Position p;
  for (auto [name, piece] : pieces) At(p, name) = static_cast<Cell>(piece);
  return p;
}

// Failing comparisons print the board as a diagram, rank 8 on top.
inline void PrintTo(const Position& p, std::ostream* os) {
  *os << "\n";
  for (int y = 8; y >= 1; --y) {
    *os << y << " ";
    for (int x = 1; x <= 8; ++x) {
      const int v = p(x, y);
      *os << (v < 0 || v > 9 ? "" : " ") << (v == 0 ? std::string(" .") : " " + std::to_string(v));
    }
    *os << "\n";
  }
  *os << "    a  b  c  d  e  f  g  h\n";
}
}  // namespace kelvora
