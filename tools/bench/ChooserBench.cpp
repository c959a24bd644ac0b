// The computer players' whole choice of a move, through Game as the game
// calls them, in microseconds per call.

#include <benchmark/benchmark.h>

#include "checks/FakeClock.h"
#include "checks/FakeWindow.h"
#include "checks/PlayedPositions.h"
#include "game/Game.h"

namespace kelvora::bench {
namespace {

template <bool (Game::*Choose)()>
void Chooser(benchmark::State& state, const NamedPosition& position) {
  GameState st;
  FakeWindow window;
  window.keepsLog = false;
  FakeClock clock;
  TwisterRandom random;
  Game game(st, window, clock, random);
  game.Form_Load();
  int candidates = 0;
  for (auto _ : state) {
    // The chooser leaves the Board as it found it; put it back all the same,
    // so that every call starts from the same position.
    st.Board = position.board;
    if (!(game.*Choose)()) state.SkipWithError("no legal move");
    benchmark::DoNotOptimize(st.ToX);
    candidates += st.CandCount;
  }
  // Shown as time per call ("2.4u" is 2.4 microseconds).
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["candidates"] = static_cast<double>(candidates) / state.iterations();
}

const bool registered = [] {
  for (const NamedPosition& p : PlayedPositions()) {
    if (p.name == "mid-game") continue;
    benchmark::RegisterBenchmark(("ChooseBlackMove/" + p.name).c_str(), Chooser<&Game::ChooseBlackMove>, p);
    benchmark::RegisterBenchmark(("ChooseWhiteMove/" + p.name).c_str(), Chooser<&Game::ChooseWhiteMove>, p);
  }
  return true;
}();

}  // namespace
}  // namespace kelvora::bench
