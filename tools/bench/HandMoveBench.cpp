// One move of a game played by hand ("Play against the computer" unticked),
// both sides clicked through the board handlers, at move 10, 1,000 and
// 10,000: a move must cost the same however long the game has grown.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "checks/FakeClock.h"
#include "checks/FakeWindow.h"
#include "game/Game.h"

namespace kelvora::bench {
namespace {

// Clicks (press and release) on the middle of a cell.
void Click(Game& game, int x, int y) {
  const double left = (x - 1) * 600 + 300, top = (8 - y) * 600 + 300;
  game.imgBrd_MouseDown(1, 0, left, top);
  game.imgBrd_MouseUp(1, 0, left, top);
}

// Moves n of a game in which White's d3 and Black's e6 step forward and back:
// d3-d4, e6-e5, d4-d3, e5-e6, ...
void PlayMove(Game& game, int n) {
  static constexpr int kFrom[4][2] = {{4, 3}, {5, 6}, {4, 4}, {5, 5}};
  static constexpr int kTo[4][2] = {{4, 4}, {5, 5}, {4, 3}, {5, 6}};
  const int k = n % 4;
  Click(game, kFrom[k][0], kFrom[k][1]);
  Click(game, kTo[k][0], kTo[k][1]);
}

void HandMove(benchmark::State& state) {
  const auto movesBefore = static_cast<int>(state.range(0)) - 1;
  GameState st;
  FakeWindow window;
  window.keepsLog = false;
  window.opponentTicked = false;
  FakeClock clock;
  TwisterRandom random;
  Game game(st, window, clock, random);
  game.Form_Load();
  for (int n = 0; n < movesBefore; ++n) PlayMove(game, n);
  const GameState before = st;
  const FakeWindow windowBefore = window;
  for (auto _ : state) {
    // Every time the same move of the same game: the game as it stood is put
    // back outside the timing.
    st = before;
    window = windowBefore;
    const auto start = std::chrono::steady_clock::now();
    PlayMove(game, movesBefore);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  if (st.WhitesMoves + st.BlacksMoves != movesBefore + 1) state.SkipWithError("the move was not made");
}

BENCHMARK(HandMove)->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvora::bench
