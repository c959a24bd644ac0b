#pragma once
// A time of day that moves only when the game naps, so the animation's pauses
// cost no real time.
//
// Time is kept in whole nanoseconds and every nap moves it on by at least one,
// as a real clock always moves on: a nap shorter than what a double can add to
// the time of day (near 32768 s, say) must not leave the clock standing, or a
// pause would wait for ever. A game that naps without end is cut off: after
// more naps than AllowNaps() allowed, Nap throws ClockStalled.

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/Clock.h"

namespace kelvora::sim {

struct ClockStalled {};

class SimClock final : public Clock {
 public:
  explicit SimClock(double startSeconds)
      : ticks_(static_cast<std::int64_t>(std::llround(startSeconds * kTicksPerSecond)) % kTicksPerDay) {}

  double SecondsSinceMidnight() override { return static_cast<double>(ticks_) * kSecondsPerTick; }
  void Nap(double seconds) override {
    if (napsLeft_-- == 0) throw ClockStalled{};
    // A nap of a day or more comes round to the same time of day.
    const double ticks = std::fmin(seconds, 86400.0) * kTicksPerSecond;
    ticks_ += ticks >= 1.0 ? static_cast<std::int64_t>(ticks + 0.5) : 1;
    if (ticks_ >= kTicksPerDay) ticks_ -= kTicksPerDay;
  }

  // From now on at most `naps` more naps.
  void AllowNaps(std::uint64_t naps) { napsLeft_ = naps; }

 private:
  static constexpr double kTicksPerSecond = 1e9;
  static constexpr double kSecondsPerTick = 1e-9;
  static constexpr std::int64_t kTicksPerDay = 86'400'000'000'000;
  std::int64_t ticks_;
  std::uint64_t napsLeft_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace kelvora::sim
