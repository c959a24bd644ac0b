// --check-invariants: games that hold every invariant play as before, and a
// game in which what the window shows parts from the game is inconsistent.

#include <gtest/gtest.h>

#include "checks/Invariants.h"
#include "checks/SimulatedGame.h"

namespace kelvora {
namespace {

TEST(InvariantCheck, SoundGamesPlayAsWithoutIt) {
  for (bool opponent : {true, false}) {
    for (std::uint64_t index = 0; index < 20; ++index) {
      SCOPED_TRACE(index);
      SimulatedGame plain(7, index, {.opponent = opponent});
      SimulatedGame checked(7, index, {.opponent = opponent, .checkInvariants = true});
      const GameReport a = plain.Play(), b = checked.Play();
      EXPECT_EQ(b.ending, a.ending) << b.problem;
      EXPECT_EQ(b.recordHash, a.recordHash);
      // The window keeps what the check looks at.
      EXPECT_TRUE(BrokenInvariants(checked.State(), checked.Window().Screen()).empty());
    }
  }
}

TEST(InvariantCheck, ABrokenOneMakesTheGameInconsistent) {
  SimulatedGame game(7, 0, {.checkInvariants = true});
  FakeWindow& window = game.Window();
  const auto check = window.onDoEvents;
  int passes = 0;
  window.onDoEvents = [&] {
    if (++passes == 5) window.SetCaption(ProgressLabel::White, "White: 0%      ( 0 moves )");
    check();
  };
  const GameReport report = game.Play();
  EXPECT_EQ(report.ending, Ending::Inconsistent);
  EXPECT_NE(report.problem.find("labels: White label"), std::string::npos) << report.problem;
  EXPECT_NE(report.problem.find("after move 10"), std::string::npos) << report.problem;
}

}  // namespace
}  // namespace kelvora
