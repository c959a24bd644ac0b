/*
 * Carries the simulator's settings from the command line to the code that runs the games. Parsing
 * starts from the defaults here and overwrites only what the arguments name, returning settings,
 * error text and help flag together.
 */
#pragma once
// The simulator's command line.

#include <cstdint>
#include <optional>
#include <string>

#include "checks/SimulatedGame.h"

namespace kelvora::sim {

// replayIndex is optional because 0 is a valid game index; whether it is set, not its value, tells
// a replay was asked for.
struct Options {
  std::uint64_t games = 1000;
  std::uint64_t seed = 1;
  unsigned threads = 0;  // 0: one per hardware thread
  PlayOptions play;
  bool json = false;
  bool scaling = false;                      // also run on one thread and compare
  std::optional<std::uint64_t> replayIndex;  // --replay S:i sets seed S and this
};

// The defaults quoted in this text are typed by hand: 1000 games and seed 1 must follow the
// initialisers above.
inline constexpr const char* kUsage =
    "usage: kelvora-sim [--games N] [--seed S] [--threads T] [--opponent on|off] [--json]\n"
    "                   [--scaling] [--move-limit M] [--check-invariants]\n"
    "       kelvora-sim --replay S:i [--opponent on|off] [--move-limit M] [--check-invariants]\n"
    "Plays N complete games, the computer moving both sides as \"Auto\" does, and\n"
    "sums up how they ended. Game i of seed S always plays the same.\n"
    "  --games N        games to play (1000)\n"
    "  --seed S         seed of the run (1)\n"
    "  --threads T      threads to play on (all hardware threads)\n"
    "  --opponent on|off  \"Play against the computer\" ticked (on)\n"
    "  --json           end with the figures as one JSON object on one line\n"
    "  --scaling        play the games on one thread first and report the speed-up\n"
    "  --move-limit M   cut a game off after M moves (20000)\n"
    "  --check-invariants  check every invariant of the game after every move; a\n"
    "                   game that breaks one counts as inconsistent\n"
    "  --replay S:i     play game i of seed S alone and print its record\n";

// The options, or an error message.
struct ParsedOptions {
  Options options;
  // Empty when every argument was accepted.
  std::string error;
  bool help = false;
};
// Skips argv[0]. Parsing goes on after --help, so help and an error can both be set.
ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace kelvora::sim
