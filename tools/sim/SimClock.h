#pragma once
// A time of day that moves only when the game naps, so the animation's pauses
// cost no real time.

#include "game/Clock.h"

namespace kelvora::sim {

class SimClock final : public Clock {
 public:
  explicit SimClock(double startSeconds) : now_(startSeconds) {}

  double SecondsSinceMidnight() override { return now_; }
  void Nap(double seconds) override {
    now_ += seconds;
    if (now_ >= kSecondsPerDay) now_ -= kSecondsPerDay;
  }

 private:
  static constexpr double kSecondsPerDay = 86400.0;
  double now_;
};

}  // namespace kelvora::sim
