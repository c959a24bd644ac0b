#pragma once
// The game's single uniform random source on [0, 1), injected for tests.

#include <cstdint>
#include <random>

namespace kelvora {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(float secondsSinceMidnight) = 0;
  virtual double Next() = 0;  // uniform on [0, 1)
};

// A 64-bit Mersenne Twister; 53 random bits per number.
class TwisterRandom final : public RandomSource {
 public:
  void Seed(float secondsSinceMidnight) override;
  // For the simulator, which seeds games from its own seed instead of the clock.
  void SeedExactly(std::uint64_t seed) { engine_.seed(seed); }
  double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace kelvora
