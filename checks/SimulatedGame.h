#pragma once
// One complete game played through the game's own code, as the "Auto" button
// plays it: a new game (Form_Load), then comAuto_Click, which runs until the
// game is over or the computer stands still. Nothing is drawn and no time is
// really waited.
//
// A game that would run on without end is cut off: once it has made more than
// `moveLimit` moves the window closes (and stops the computer's own series of
// Black moves by unticking the opponent box), which ends every loop of the
// game; a game that ignores even that is abandoned with an exception after a
// further grace of moves. Either way it is reported as "move-limit".
// A game that waits without end between two moves is abandoned as "stalled".

#include <cstdint>
#include <string>

#include "checks/FakeClock.h"
#include "checks/FakeWindow.h"
#include "checks/GameAudit.h"
#include "checks/GameSeeds.h"
#include "game/Game.h"

namespace kelvora {

inline constexpr int kDefaultMoveLimit = 20'000;

struct PlayOptions {
  bool opponent = true;  // "Play against the computer" ticked
  int moveLimit = kDefaultMoveLimit;
  bool checkInvariants = false;  // every invariant of the game after every move
};

class SimulatedGame {
 public:
  SimulatedGame(std::uint64_t runSeed, std::uint64_t gameIndex, const PlayOptions& options);
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;

  // Plays the game to its end and tells what happened.
  GameReport Play();

  const GameState& State() const { return state_; }
  FakeWindow& Window() { return window_; }
  const std::string& Record() const { return window_.record; }

 private:
  void CountMove();
  GameReport Abandoned(Ending why, const char* problem) const;
  void CheckInvariants();

  PlayOptions options_;
  GameState state_;
  FakeWindow window_;
  FakeClock clock_;
  GameRandom random_;
  Game game_;
  int moves_ = 0;
  bool moveLimitHit_ = false;
  std::string brokenInvariant_;  // the first one, with the move it came after
};

}  // namespace kelvora
