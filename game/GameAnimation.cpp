#include "game/Game.h"
#include "game/Reachability.h"
#include "game/Twips.h"

namespace kelvora {

namespace {
constexpr float kHopPause = 0.25f;
constexpr double kSecondsPerDay = 86400.0;
// Longest nap between clock readings: short enough that the window's clock
// readings stay frequent, long enough that a hop does not wake up sixty times.
// The last nap is the exact remainder, so a pause still ends on time.
constexpr double kLongestNap = 0.02;
}  // namespace

void Game::ShowMovement() {
  const int m = st.Board(st.ToX, st.ToY);
  if (m == kStepMark || m == JumpMark(1)) {
    st.PosLeft = twips::PieceLeft(st.ToX);
    st.PosTop = twips::PieceTop(st.ToY);
    win.MoveImage(st.PieceNo, st.PosLeft, st.PosTop);
  } else {
    // Trace the chain back from the destination; of several predecessors the
    // last direction tried wins (towards file h, rank 1, file a, rank 8).
    const int n = JumpLevelOf(m);
    int PathX[kMaxJumpLevel + 1] = {};
    int PathY[kMaxJumpLevel + 1] = {};
    PathX[n] = st.ToX;
    PathY[n] = st.ToY;
    for (st.JumpNo = static_cast<std::int16_t>(-n); st.JumpNo <= -2; ++st.JumpNo) {
      const int k = -st.JumpNo;
      for (st.Dir = 1; st.Dir <= 4; ++st.Dir) {
        st.DX = 2 * kDirX[st.Dir];
        st.DY = 2 * kDirY[st.Dir];
        const int cx = PathX[k] + st.DX, cy = PathY[k] + st.DY;
        if (!OnBoard(cx, cy) || st.Board(cx, cy) != JumpMark(k - 1)) continue;
        if (st.Board(PathX[k] + st.DX / 2, PathY[k] + st.DY / 2) <= 0) continue;
        PathX[k - 1] = cx;
        PathY[k - 1] = cy;
      }
    }
    for (st.Dir = -1; st.Dir >= -n; --st.Dir) {
      const int j = -st.Dir;
      st.PosLeft = twips::PieceLeft(PathX[j]);
      st.PosTop = twips::PieceTop(PathY[j]);
      win.MoveImage(st.PieceNo, st.PosLeft, st.PosTop);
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
