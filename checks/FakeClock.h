#pragma once
// A time of day that moves only when the game naps, so that waiting costs no
// real time: the clock of the tests, the simulator, the fuzzer and the
// benchmarks.
//
// Every nap moves the time on, as a real clock always moves on: a nap shorter
// than what a double can add to the time of day (near 65536 s, say) still
// moves it by one step, or a pause would wait for ever. A nap of a day or more
// comes round to the same time of day. After more naps than AllowNaps()
// allowed, Nap throws ClockStalled: a game that waits without end is cut off.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "game/Clock.h"

namespace kelvora {

struct ClockStalled {};

class FakeClock : public Clock {
 public:
  static constexpr double kNoon = 12 * 3600.0;

  double now;                // seconds since midnight
  double readingStep = 0.0;  // added on every reading, as a clock that ticks by itself
  std::uint64_t napCount = 0;
  std::function<void()> onNap;  // lets a test act or look while the game waits

  explicit FakeClock(double startSeconds = kNoon) : now(startSeconds) {}

  double SecondsSinceMidnight() override {
    const double t = now;
    if (readingStep != 0.0) now = WrappedAtMidnight(now + readingStep);
    return t;
  }
  void Nap(double seconds) override {
    if (napsLeft_-- == 0) throw ClockStalled{};
    ++napCount;
    napped_ += seconds;
    double t = now + (seconds < kSecondsPerDay ? seconds : kSecondsPerDay);
    if (!(t > now)) t = std::nextafter(now, 2 * kSecondsPerDay);  // too short a nap to add
    now = WrappedAtMidnight(t);
    if (onNap) onNap();
  }

  // From now on at most `naps` more naps.
  void AllowNaps(std::uint64_t naps) { napsLeft_ = naps; }
  // What the game asked to nap, summed, since the last ForgetNaps().
  double TotalNapped() const { return napped_; }
  void ForgetNaps() {
    napCount = 0;
    napped_ = 0.0;
  }

 private:
  static constexpr double kSecondsPerDay = 86400.0;
  static double WrappedAtMidnight(double t) { return t >= kSecondsPerDay ? t - kSecondsPerDay : t; }

  double napped_ = 0.0;
  std::uint64_t napsLeft_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace kelvora
