#pragma once
// An independent search of where a piece can go, written plainly for tests:
// the least number of jumps to every cell a chain reaches, and the step cells.

#include <array>
#include <iterator>
#include <queue>

#include "game/Position.h"

namespace kelvora {

// Its own list of directions, written out: up, left, down, right. A test
// holds the game's table to it, so that a new direction is added in both.
inline constexpr int kReferenceDx[] = {0, -1, 0, 1};
inline constexpr int kReferenceDy[] = {1, 0, -1, 0};

struct ReferenceTargets {
  std::array<int, kCells> jumps{};  // least jumps, 0 = not reached by a chain
  std::array<bool, kCells> step{};
  int count = 0;
};

inline ReferenceTargets ReferenceReach(const Position& board, int x0, int y0) {
  ReferenceTargets t;
  const auto& dx = kReferenceDx;
  const auto& dy = kReferenceDy;
  constexpr int kWays = static_cast<int>(std::size(kReferenceDx));
  auto at = [&](int x, int y) { return board.cells[(y - 1) * 8 + (x - 1)]; };
  auto inside = [](int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; };
  for (int d = 0; d < kWays; ++d) {
    const int x = x0 + dx[d], y = y0 + dy[d];
    if (inside(x, y) && at(x, y) == 0) t.step[(y - 1) * 8 + x - 1] = true;
  }
  std::queue<std::pair<int, int>> q;
  std::array<int, kCells> dist{};
  dist.fill(-1);
  dist[(y0 - 1) * 8 + x0 - 1] = 0;
  q.push({x0, y0});
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    for (int d = 0; d < kWays; ++d) {
      const int mx = x + dx[d], my = y + dy[d], lx = x + 2 * dx[d], ly = y + 2 * dy[d];
      if (!inside(lx, ly) || at(mx, my) <= 0 || at(lx, ly) != 0) continue;
      const int li = (ly - 1) * 8 + lx - 1;
      if (dist[li] >= 0) continue;
      dist[li] = dist[(y - 1) * 8 + x - 1] + 1;
      q.push({lx, ly});
    }
  }
  for (int i = 0; i < kCells; ++i) {
    if (dist[i] > 0) t.jumps[i] = dist[i];
    if (dist[i] > 0 || t.step[i]) ++t.count;
  }
  return t;
}

}  // namespace kelvora
