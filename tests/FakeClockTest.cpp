// The simulator's clock: the game's pauses end at any time of day, and a game
// that waits without end is caught.

#include <gtest/gtest.h>

#include "checks/GameSeeds.h"
#include "checks/HeadlessWindow.h"
#include "checks/SimClock.h"
#include "checks/SimulatedGame.h"
#include "game/Game.h"

namespace kelvora::sim {
namespace {

// A pause of a quarter of a second, through the game's own Pause.
double TimePaused(SimClock& clock) {
  GameState st;
  HeadlessWindow window(true);
  TwisterRandom random;
  Game game(st, window, clock, random);
  const double before = clock.SecondsSinceMidnight();
  game.Pause(0.25f);
  double passed = clock.SecondsSinceMidnight() - before;
  return passed < 0 ? passed + 86400.0 : passed;
}

TEST(SimClock, PausesEndAtAnyTimeOfDay) {
  // Where the steps between doubles grow (2^15 s, 2^16 s), just before
  // midnight, and the start of game 336305 of seed 1, whose first pause once
  // never ended.
  for (const double start : {0.0, 1.0, 32767.9, 32767.984, 32767.999999, 65535.99, 86399.9, 86399.99999,
                             StartTimeOfDay(GameSeed(1, 336305))}) {
    SCOPED_TRACE(start);
    SimClock clock(start);
    clock.AllowNaps(1000);
    const double passed = TimePaused(clock);
    EXPECT_GE(passed, 0.25 - 1e-9);
    EXPECT_LT(passed, 0.25 + 1e-6);
  }
}

TEST(SimClock, EveryNapMovesTheClockOn) {
  SimClock clock(32767.99);
  for (const double nap : {0.0, 1e-15, 1e-10, 0.02}) {
    const double before = clock.SecondsSinceMidnight();
    clock.Nap(nap);
    EXPECT_GT(clock.SecondsSinceMidnight(), before) << nap;
  }
}

TEST(SimClock, EndlessWaitingIsCaught) {
  SimClock clock(43200.0);
  clock.AllowNaps(10);  // a quarter of a second takes some 13 naps
  EXPECT_THROW(TimePaused(clock), ClockStalled);
}

TEST(SimClock, GameWhosePauseOnceHungFinishes) {
  SimulatedGame game(1, 336305, PlayOptions{});
  const GameReport report = game.Play();
  EXPECT_EQ(report.ending, Ending::Finished) << report.problem;
}

}  // namespace
}  // namespace kelvora::sim
