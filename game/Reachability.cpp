#include "game/Reachability.h"

#include <array>

namespace kelvora {
namespace {

// For every cell and direction, the neighbour and the landing two away (-1 off
// the board), worked out once.
struct Hops {
  std::array<std::array<std::int8_t, 4>, kCells> next{};
  std::array<std::array<std::int8_t, 4>, kCells> landing{};
};

constexpr Hops MakeHops() {
  Hops h;
  for (int i = 0; i < kCells; ++i) {
    const int x = Position::FileOf(i), y = Position::RankOf(i);
    for (int d = 1; d <= 4; ++d) {
      const int nx = x + kDirX[d], ny = y + kDirY[d];
      const int lx = x + 2 * kDirX[d], ly = y + 2 * kDirY[d];
      h.next[i][d - 1] = static_cast<std::int8_t>(OnBoard(nx, ny) ? Position::IndexOf(nx, ny) : -1);
      h.landing[i][d - 1] = static_cast<std::int8_t>(OnBoard(lx, ly) ? Position::IndexOf(lx, ly) : -1);
    }
  }
  return h;
}

constexpr Hops kHops = MakeHops();

}  // namespace

Reach MarkReachable(Position& board, int piece) {
  Reach r;
  int from = -1;
  for (int i = 0; i < kCells; ++i) {
    if (board.cells[i] == piece) {
      from = i;
      break;
    }
  }
  if (from < 0 || piece <= 0) return r;
  r.found = true;
  r.fromX = Position::FileOf(from);
  r.fromY = Position::RankOf(from);

  // Breadth-first by jump level; each level's landings are the next frontier.
  std::array<std::int8_t, kCells> queue;
  int head = 0, tail = 0;
  auto& cells = board.cells;
  for (int d = 0; d < 4; ++d) {
    const int n = kHops.next[from][d];
    if (n < 0) continue;
    if (cells[n] <= 0) {
      cells[n] = kStepMark;
      ++r.markCount;
    } else {
      const int l = kHops.landing[from][d];
      if (l >= 0 && cells[l] == kEmpty) {
        cells[l] = JumpMark(1);
        ++r.markCount;
        queue[tail++] = static_cast<std::int8_t>(l);
      }
    }
  }
  int level = 1;
  while (head < tail) {
    const int levelEnd = tail;
    const Cell mark = JumpMark(level + 1);
    for (; head < levelEnd; ++head) {
      const int c = queue[head];
      for (int d = 0; d < 4; ++d) {
        const int n = kHops.next[c][d];
        if (n < 0 || cells[n] <= 0) continue;
        const int l = kHops.landing[c][d];
        if (l >= 0 && cells[l] == kEmpty) {
          cells[l] = mark;
          ++r.markCount;
          queue[tail++] = static_cast<std::int8_t>(l);
        }
      }
    }
    if (tail > levelEnd) ++level;
  }
  r.deepestLevel = tail > 0 ? level : 0;
  return r;
}

void EraseMarks(Position& board) {
  for (auto& c : board.cells)
    if (c < 0) c = kEmpty;
}

}  // namespace kelvora
