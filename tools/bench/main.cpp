// kelvora-bench: the reachability marking against a plain search, and the
// computer players' choice of a move.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
