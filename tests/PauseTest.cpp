// The pause between two hops ends, whatever the time of day, also on a clock
// that moves only when it is napped (the tests' and the simulator's clock).

#include <gtest/gtest.h>

#include "checks/GameSeeds.h"
#include "checks/WiredGame.h"

namespace kelvora {
namespace {

TEST(Pause, EndsAtAnyTimeOfDay) {
  // Where the steps between doubles grow (2^15 s, 2^16 s), just before
  // midnight, and the start of game 336305 of seed 1, whose first pause once
  // never ended. At 65535.756 the last nap leaves a remainder of 7e-12 s,
  // below what a double can add to a time past 65536 s; the clock must still
  // move on.
  const double starts[] = {
      0.0,       1.0,     12 * 3600.0, 32767.9, 32767.984, 32767.999999, 65535.756,
      65535.767, 65535.9, 65535.99,    86399.9, 86399.999, 86399.99999,  StartTimeOfDay(GameSeed(1, 336305))};
  for (const double start : starts) {
    SCOPED_TRACE(start);
    WiredGame wired;
    wired.clock.now = start;
    wired.clock.AllowNaps(1000);  // a quarter of a second takes some 13 naps
    ASSERT_NO_THROW(wired.game.Pause(kHopPause)) << "the pause never ended";
    double passed = wired.clock.now - start;
    if (passed < 0) passed += 86400.0;
    EXPECT_GE(passed, kHopPause - 1e-9);
    EXPECT_LT(passed, kHopPause + 1e-6);
    EXPECT_NEAR(wired.clock.TotalNapped(), kHopPause, 1e-5);
  }
}

}  // namespace
}  // namespace kelvora
