#include "tools/sim/RunGames.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/sim/ProgressBar.h"

namespace kelvora::sim {

RunResult RunGames(std::uint64_t seed, std::uint64_t games, unsigned threads, const PlayOptions& options,
                   bool showProgress) {
  using Clock = std::chrono::steady_clock;
  std::atomic<std::uint64_t> next{0}, done{0};
  std::mutex merging;
  RunResult result;

  auto work = [&] {
    Tally mine;
    for (std::uint64_t i = next++; i < games; i = next++) {
      SimulatedGame game(seed, i, options);
      mine.Add(i, game.Play());
      done.fetch_add(1, std::memory_order_relaxed);
    }
    const std::lock_guard lock(merging);
    result.tally.Merge(mine);
  };

  const auto start = Clock::now();
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  ProgressBar bar(games);
  while (showProgress && done.load(std::memory_order_relaxed) < games) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bar.Show(done.load(std::memory_order_relaxed),
             std::chrono::duration<double>(Clock::now() - start).count());
  }
  pool.clear();  // joins
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  bar.Done();
  return result;
}

}  // namespace kelvora::sim
