#pragma once
// Positions whose longest least chain has a chosen length (up to 24 pieces; fewer
// for short snakes): a snake through the
// jump lattice of the piece on a1, every hop over a piece laid between two
// consecutive landings, and nothing that would shorten the way.

#include "checks/Positions.h"

namespace kelvora {

// The landings of the snake, in order from a1.
inline constexpr const char* kSnakeLandings[16] = {"a1", "c1", "e1", "g1", "g3", "e3", "c3", "a3",
                                                   "a5", "c5", "e5", "g5", "g7", "e7", "c7", "a7"};

inline Position Snake(int hops) {
  static const char* between[] = {"b1", "d1", "f1", "g2", "f3", "d3", "b3", "a4",
                                  "b5", "d5", "f5", "g6", "f7", "d7", "b7"};
  // Cells off every jump line of a1's lattice, to hold the remaining pieces.
  static const char* aside[] = {"b2", "d2", "f2", "h2", "b4", "d4", "f4", "h4",
                                "b6", "d6", "f6", "h6", "b8", "d8", "f8", "h8"};
  Position p;
  int piece = 1;
  At(p, "a1") = static_cast<Cell>(piece++);
  for (int h = 0; h < hops; ++h) At(p, between[h]) = static_cast<Cell>(piece++);
  for (int i = 0; piece <= kLastPiece && i < 16; ++i) At(p, aside[i]) = static_cast<Cell>(piece++);
  return p;
}

}  // namespace kelvora
