#pragma once
// Game i of a run with seed S draws from its own stream, fixed by (S, i) alone,
// so a run is the same on any number of threads and any game can be replayed.

#include <cstdint>

#include "game/RandomSource.h"

namespace kelvora {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
constexpr std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t GameSeed(std::uint64_t runSeed, std::uint64_t gameIndex) {
  return Mix(Mix(runSeed) ^ gameIndex);
}

// The time of day the game's clock starts at; differs from game to game, but
// the stream below does not depend on it.
constexpr double StartTimeOfDay(std::uint64_t gameSeed) {
  return 6 * 3600.0 + static_cast<double>(gameSeed % 43'200'000) / 1000.0;
}

// The game's twister, seeded from the game's seed whenever the game seeds it
// from the clock (at every new game).
class GameRandom final : public RandomSource {
 public:
  explicit GameRandom(std::uint64_t gameSeed) : seed_(gameSeed) { twister_.SeedExactly(seed_); }
  void Seed(float) override { twister_.SeedExactly(seed_); }
  double Next() override { return twister_.Next(); }

 private:
  std::uint64_t seed_;
  TwisterRandom twister_;
};

}  // namespace kelvora
