#pragma once
// A clock that only moves when the game naps, so waiting costs no real time.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/Clock.h"

namespace kelvora::testing {

class FakeClock : public Clock {
 public:
  double now = 12 * 3600.0;
  double readingStep = 0.0;  // added on every reading, as a clock that ticks by itself
  std::vector<double> naps;

  double SecondsSinceMidnight() override {
    const double t = now;
    now += readingStep;
    if (now >= 86400.0) now -= 86400.0;
    return t;
  }
  void Nap(double seconds) override {
    naps.push_back(seconds);
    // Every nap moves the time on, as a real clock does: a nap shorter than
    // what a double can add to the time of day still moves it by one step.
    now = std::max(now + seconds, std::nextafter(now, 1e300));
    if (now >= 86400.0) now -= 86400.0;
  }
  double TotalNapped() const {
    double t = 0;
    for (double s : naps) t += s;
    return t;
  }
};

// A fake clock that lets a test act or look while the game waits.
class WatchedClock : public FakeClock {
 public:
  std::function<void()> onNap;
  void Nap(double seconds) override {
    FakeClock::Nap(seconds);
    if (onNap) onNap();
  }
};

}  // namespace kelvora::testing
