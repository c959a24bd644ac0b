#pragma once
// Plays games 0 .. games - 1 of a seed on several threads. Each game runs on
// one thread from start to end; the threads take the next game index from a
// shared counter, so a slow game holds up nobody.

#include <cstdint>

#include "checks/SimulatedGame.h"
#include "tools/sim/Tally.h"

namespace kelvora::sim {

struct RunResult {
  Tally tally;
  double seconds = 0;  // wall time of the whole run
};

RunResult RunGames(std::uint64_t seed, std::uint64_t games, unsigned threads, const PlayOptions& options,
                   bool showProgress);

}  // namespace kelvora::sim
