// How the game plays, pinned as a bench signature: fixed batches of whole games
// played by the simulator as "Auto" plays them, each summed up in the digest of
// all their records. Equal digests mean the games played exactly the same.
//
// A deliberate change to how the game plays (the rules, either computer
// player, the stops, the random numbers drawn) changes these digests: update
// the pins in the same commit and say there why the play changed. Any other
// change must leave them as they are.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "checks/SimulatedGame.h"

namespace kelvora {
namespace {

struct Pin {
  std::uint64_t seed;
  bool opponent;  // "Play against the computer" ticked
  std::uint64_t games;
  const char* digest;  // as kelvora-sim --seed S --games N [--opponent off] prints it
};

// The pins.
constexpr Pin kPins[] = {
    {1, true, 2'000, "bee7b2a09f57a606"},
    {1, false, 2'000, "bee7b2a09f57a606"},
};

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

TEST(PlaySignature, FixedBatchesPlayAsPinned) {
  for (const Pin& pin : kPins) {
    SCOPED_TRACE("seed " + std::to_string(pin.seed) + ", opponent " + (pin.opponent ? "on" : "off"));
    PlayOptions options;
    options.opponent = pin.opponent;
    std::uint64_t digest = 0, finished = 0;
    for (std::uint64_t index = 0; index < pin.games; ++index) {
      SimulatedGame game(pin.seed, index, options);
      const GameReport report = game.Play();
      finished += report.ending == Ending::Finished;
      digest += DigestShare(index, report.recordHash);
    }
    EXPECT_EQ(finished, pin.games);  // none of these games stops early
    EXPECT_EQ(Hex(digest), pin.digest);
  }
}

}  // namespace
}  // namespace kelvora
