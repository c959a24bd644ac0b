#pragma once
// The 8 x 8 board as plain cell values, addressed Board(x, y) with file x and
// rank y both 1..8 (a1 is (1, 1), rank 1 at the bottom).
//
//   0          empty
//   1..12      a White piece (its piece number)
//   13..24     a Black piece
//   -10        step mark: reachable by one plain step
//   -1..-9     jump mark of jump levels 1..9
//   -11..-16   jump mark of jump levels 10..15 (level n is -(n + 1), so a long
//              chain never collides with the step mark)
//
// Cells are stored rank-major: index (y - 1) * 8 + (x - 1), so ascending index
// order is "rank 1 first, file a first within a rank".

#include <array>
#include <cstdint>
#include <string>

namespace kelvora {

using Cell = std::int8_t;

inline constexpr int kFiles = 8;
inline constexpr int kRanks = 8;
inline constexpr int kCells = kFiles * kRanks;
inline constexpr int kPiecesPerSide = 12;
inline constexpr int kLastWhitePiece = 12;
inline constexpr int kFirstBlackPiece = 13;
inline constexpr int kLastPiece = 24;

inline constexpr Cell kEmpty = 0;
inline constexpr Cell kStepMark = -10;
// The longest least chain a piece can need on this board: its jump landings
// form a 4 x 4 lattice, and a snake through it has 15 hops.
inline constexpr int kMaxJumpLevel = 15;

struct Position {
  std::array<Cell, kCells> cells{};

  static constexpr int IndexOf(int x, int y) { return (y - 1) * kFiles + (x - 1); }
  static constexpr int FileOf(int index) { return index % kFiles + 1; }
  static constexpr int RankOf(int index) { return index / kFiles + 1; }

  Cell& operator()(int x, int y) { return cells[IndexOf(x, y)]; }
  Cell operator()(int x, int y) const { return cells[IndexOf(x, y)]; }

  bool operator==(const Position&) const = default;
};

constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= kFiles && y >= 1 && y <= kRanks; }
constexpr bool HoldsPiece(int value) { return value > 0; }
constexpr bool IsWhitePiece(int value) { return value > 0 && value <= kLastWhitePiece; }
constexpr bool IsBlackPiece(int value) { return value >= kFirstBlackPiece; }
constexpr bool IsMark(int value) { return value < 0; }

// Goal areas: White must fill e..h x 6..8, Black must fill a..d x 1..3. Each
// side starts on the other's goal area.
constexpr bool InWhiteGoal(int x, int y) { return x >= 5 && y >= 6; }
constexpr bool InBlackGoal(int x, int y) { return x <= 4 && y <= 3; }
// The sums of x + y over each side's start area: a side's progress is how far
// its sum has moved from its start sum.
inline constexpr int kWhiteStartSum = 54;
inline constexpr int kBlackStartSum = 162;

// The mark a cell of least jump level `level` (1..15) carries.
constexpr Cell JumpMark(int level) { return static_cast<Cell>(level < 10 ? -level : -(level + 1)); }

// The jump level a mark stands for; 0 for the step mark and for non-marks.
constexpr int JumpLevelOf(int value) {
  if (value >= 0 || value == kStepMark) return 0;
  return value > kStepMark ? -value : -value - 1;
}

// "c2" for (3, 2).
inline std::string CellName(int x, int y) {
  return std::string(1, static_cast<char>(96 + x)) + std::to_string(y);
}

// The start position: each side's pieces numbered rank by rank from its lowest
// rank, file a first (White from a1, Black from e6).
Position StartPosition();

// How many of a side's pieces stand in its goal area.
int PiecesInGoal(const Position& board, bool white);

}  // namespace kelvora
