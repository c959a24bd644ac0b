// The pause between two hops ends, whatever the time of day, also on a clock
// that moves only when it is napped (the tests' and the simulator's clocks).

#include <gtest/gtest.h>

#include "support/WiredGame.h"

namespace kelvora {
namespace {

struct GaveUp {};

// Gives up instead of letting a pause that never ends hang the test.
struct CountingClock : testing::FakeClock {
  int napCount = 0;
  void Nap(double seconds) override {
    if (++napCount > 100000) throw GaveUp{};
    FakeClock::Nap(seconds);
  }
};

TEST(Pause, EndsAtAnyTimeOfDay) {
  // 65535.756: the last nap leaves a remainder of 7e-12 s, below what a
  // double can add to a time past 65536 s; the clock must still move on.
  const double starts[] = {0.0, 12 * 3600.0, 65535.756, 65535.767, 65535.9, 86399.9, 86399.999};
  for (double start : starts) {
    SCOPED_TRACE(start);
    testing::WiredWith<CountingClock> wired;
    wired.clock.now = start;
    ASSERT_NO_THROW(wired.game.Pause(kHopPause)) << "the pause never ended";
    EXPECT_NEAR(wired.clock.TotalNapped(), kHopPause, 1e-5);
  }
}

}  // namespace
}  // namespace kelvora
