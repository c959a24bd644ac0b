// The fake clock: it always moves on when napped, comes round at midnight, and
// catches a game that waits without end.
//
// GameWhosePauseOnceHungFinishes depends on play: game 336305 of seed 1
// finishes. Should a deliberate change of play end it otherwise (by a
// repetition, say), expect that ending instead; what the test holds is that
// its pauses, from its time of day, end (PauseTest holds that time alone).

#include <gtest/gtest.h>

#include "checks/FakeClock.h"
#include "checks/SimulatedGame.h"
#include "checks/WiredGame.h"

namespace kelvora {
namespace {

TEST(FakeClock, EveryNapMovesTheClockOn) {
  for (const double start : {32767.99, 65535.99}) {
    FakeClock clock(start);
    for (const double nap : {0.0, 1e-15, 1e-10, 0.02}) {
      const double before = clock.SecondsSinceMidnight();
      clock.Nap(nap);
      EXPECT_GT(clock.SecondsSinceMidnight(), before) << start << " + " << nap;
    }
  }
}

TEST(FakeClock, ComesRoundAtMidnight) {
  struct Case {
    double start, nap, after;
  };
  const Case cases[] = {
      {86399.5, 1.0, 0.5},
      {100.0, 86400.0, 100.0},  // a whole day
      {100.0, 1e9, 100.0},      // more than a day comes round once
      {86399.0, 0.5, 86399.5},
  };
  for (const Case& c : cases) {
    FakeClock clock(c.start);
    clock.Nap(c.nap);
    // A whole day comes round to the same time, moved on by the least step.
    EXPECT_NEAR(clock.now, c.after, 1e-9) << c.start << " + " << c.nap;
  }
  FakeClock ticking(86399.95);
  ticking.readingStep = 0.1;
  ticking.SecondsSinceMidnight();
  EXPECT_NEAR(ticking.now, 0.05, 1e-9);
}

TEST(FakeClock, EndlessWaitingIsCaught) {
  WiredGame wired;
  wired.clock.AllowNaps(10);  // a quarter of a second takes some 13 naps
  EXPECT_THROW(wired.game.Pause(0.25f), ClockStalled);
  EXPECT_EQ(wired.clock.napCount, 10u);
}

TEST(FakeClock, GameWhosePauseOnceHungFinishes) {
  SimulatedGame game(1, 336305, PlayOptions{});
  const GameReport report = game.Play();
  EXPECT_EQ(report.ending, Ending::Finished) << report.problem;
}

}  // namespace
}  // namespace kelvora
