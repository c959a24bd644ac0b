#pragma once
// The positions the benchmarks measure, taken from one game played by the
// game's own code (the simulator's game 0 of seed 1, against the computer), so
// that they are positions the computer really meets.

#include <string>
#include <vector>

#include "game/Position.h"

namespace kelvora::bench {

struct BenchPosition {
  std::string name;
  Position board;
};

// "start", "mid-game" (after move 40 of the record) and "crowded" (the first
// position of the game with the most pieces outside both corners). Both
// choosers are measured on each, whichever side was to move there.
const std::vector<BenchPosition>& BenchPositions();

}  // namespace kelvora::bench
