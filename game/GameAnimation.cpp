#include "game/Directions.h"
#include "game/Game.h"
#include "game/Reachability.h"
#include "game/Twips.h"

namespace kelvora {

namespace {
constexpr double kSecondsPerDay = 86400.0;
// Longest nap between clock readings: short enough that the window's clock
// readings stay frequent, long enough that a hop does not wake up sixty times.
// The last nap is the exact remainder, so a pause still ends on time.
constexpr double kLongestNap = 0.02;
}  // namespace

void Game::ShowMovement() {
  const int m = st.Board(st.ToX, st.ToY);
  if (m == kStepMark || m == JumpMark(1)) {
    win.MoveImage(st.PieceNo, twips::PieceLeft(st.ToX), twips::PieceTop(st.ToY));
  } else {
    // Trace the chain back from the destination, landing k from landing k + 1:
    // two cells away along a direction, with a piece between. Of several
    // predecessors the direction tried last wins.
    const int n = JumpLevelOf(m);
    int PathX[kMaxJumpLevel + 1] = {};
    int PathY[kMaxJumpLevel + 1] = {};
    PathX[n] = st.ToX;
    PathY[n] = st.ToY;
    for (int k = n; k >= 2; --k)
      for (const Direction d : kDirections) {
        const int cx = PathX[k] + 2 * d.dx, cy = PathY[k] + 2 * d.dy;
        if (!OnBoard(cx, cy) || st.Board(cx, cy) != JumpMark(k - 1)) continue;
        if (st.Board(PathX[k] + d.dx, PathY[k] + d.dy) <= 0) continue;
        PathX[k - 1] = cx;
        PathY[k - 1] = cy;
      }
    for (int j = 1; j <= n; ++j) {
      win.MoveImage(st.PieceNo, twips::PieceLeft(PathX[j]), twips::PieceTop(PathY[j]));
      Pause(kHopPause);
    }
  }
  st.Board(st.ToX, st.ToY) = st.Board(st.FromX, st.FromY);
  st.Board(st.FromX, st.FromY) = kEmpty;
  EraseMoves();
}

void Game::Pause(float span) {
  // Sleeps between clock readings instead of spinning; no event runs meanwhile.
  const double start = clock.SecondsSinceMidnight();
  for (;;) {
    double passed = clock.SecondsSinceMidnight() - start;
    if (passed < 0) passed += kSecondsPerDay;  // the clock passed midnight
    if (passed >= span) return;
    const double left = span - passed;
    clock.Nap(left < kLongestNap ? left : kLongestNap);
  }
}

}  // namespace kelvora
