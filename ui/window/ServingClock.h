#pragma once
// The game's clock as the window hands it over: its naps between two hops
// are spent serving the window's events in slices of a few milliseconds
// (ui/window/HandlerGate.h keeps the game's handlers out of them), so that a screen
// reader never waits a whole hop for an answer. The time itself is the
// given clock's.

#include <functional>

#include "game/Clock.h"

namespace kelvora {

class ServingClock final : public Clock {
 public:
  static constexpr double kSlice = 0.005;  // longest wait for an answer, in seconds

  ServingClock(Clock& time, std::function<void()> serve) : time_(time), serve_(std::move(serve)) {}

  double SecondsSinceMidnight() override { return time_.SecondsSinceMidnight(); }
  void Nap(double seconds) override {
    for (;;) {
      serve_();
      if (seconds <= kSlice) break;
      time_.Nap(kSlice);
      seconds -= kSlice;
    }
    time_.Nap(seconds);
  }

 private:
  Clock& time_;
  std::function<void()> serve_;
};

}  // namespace kelvora
