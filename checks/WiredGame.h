#pragma once
// A game wired to the fakes: the recording window, a clock that moves only when
// the game naps, and scripted random numbers. A test that needs another random
// source names it: WiredWith<TwisterRandom>.

#include "checks/FakeClock.h"
#include "checks/FakeWindow.h"
#include "checks/ScriptedRandom.h"
#include "game/Game.h"

namespace kelvora {

template <typename TestRandom = ScriptedRandom>
struct WiredWith {
  GameState st;
  FakeWindow win;
  FakeClock clock;
  TestRandom rng;
  Game game{st, win, clock, rng};
};

// A game and its fakes, fresh for each row of a table of cases.
using WiredGame = WiredWith<>;

}  // namespace kelvora
