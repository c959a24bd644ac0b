#pragma once
// The time of day as the game sees it, injected so that tests control it.

namespace kelvora {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
  // Sleeps for up to `seconds` (a short while) so that waiting keeps no core busy.
  virtual void Nap(double seconds) = 0;
};

// The machine's own clock.
class SystemClock final : public Clock {
 public:
  double SecondsSinceMidnight() override;
  void Nap(double seconds) override;
};

}  // namespace kelvora
