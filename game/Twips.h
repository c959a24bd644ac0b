#pragma once
// Where cells lie in the window, in twips. The board picture is 4800 twips
// square at (465, 465); a cell is 600 twips; a piece image (480 twips) sits
// 60 twips inside its cell's top left corner.

#include <cmath>

namespace kelvora::twips {

inline constexpr int kPerPixel = 15;
inline constexpr int kCell = 600;
inline constexpr int kBoardLeft = 465;
inline constexpr int kBoardTop = 465;
inline constexpr int kBoardSize = 4800;
inline constexpr int kPieceSize = 480;

constexpr int PieceLeft(int x) { return 75 * (8 * x - 1); }
constexpr int PieceTop(int y) { return 75 * (71 - 8 * y); }

// The cell under a mouse position relative to the board picture; outside the
// board this gives files or ranks beyond 1..8.
// Far-off or non-finite positions are clamped so that no conversion overflows.
inline int CellsFromEdge(double t) {
  if (!(t == t)) return -1000;  // NaN: simply off the board
  const double cells = std::floor(t / kCell);
  return static_cast<int>(cells < -1000.0 ? -1000.0 : cells > 1000.0 ? 1000.0 : cells);
}
inline int FileAt(double xTwips) { return CellsFromEdge(xTwips) + 1; }
inline int RankAt(double yTwips) { return 8 - CellsFromEdge(yTwips); }

}  // namespace kelvora::twips
