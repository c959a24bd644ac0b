#include "tools/sim/RunGames.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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
  std::condition_variable allMerged;
  unsigned merged = 0;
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
    if (++merged == threads) allMerged.notify_one();
  };

  const auto start = Clock::now();
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  // Wakes for the progress bar now and then, and at once when the last thread
  // is done, so that the time taken is not rounded up to the next wake-up.
  ProgressBar bar(games);
  {
    std::unique_lock lock(merging);
    while (!allMerged.wait_for(lock, std::chrono::milliseconds(100), [&] { return merged == threads; })) {
      if (showProgress)
        bar.Show(done.load(std::memory_order_relaxed),
                 std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  pool.clear();  // joins
  bar.Done();
  return result;
}

}  // namespace kelvora::sim
