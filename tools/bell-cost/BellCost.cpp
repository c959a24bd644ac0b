// What a beep costs the game, and what the sound thread spends on it.
//   kelvora-bell-cost [--benchmark_filter=...]
// AlertRequest: the request the game's beep makes under Wayland (the
// game's thread only hands it over). CanberraBell: the sound thread's work
// for one beep with a libcanberra context of its own (its first run opens
// the library), with whatever sound server the environment offers.
// Here: AlertRequest 36 ns; CanberraBell 0.46 ms without a sound server,
// 2.4 ms with PulseAudio (a null sink), each bell a new sink input there.

#include <benchmark/benchmark.h>

#include "ui/desktop/AlertThread.h"

namespace {

void AlertRequest(benchmark::State& state) {
  kelvora::AlertThread thread([] {});
  for (auto _ : state) thread.PlayAlert();
}
BENCHMARK(AlertRequest);

void CanberraBell(benchmark::State& state) {
  for (auto _ : state) kelvora::CanberraBellPlayer()();
}
BENCHMARK(CanberraBell)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
