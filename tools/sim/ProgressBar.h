#pragma once
// A one-line progress bar on stderr, drawn only when stderr is a terminal and
// only once a run has lasted long enough to be worth watching.

#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace kelvora::sim {

class ProgressBar {
 public:
  explicit ProgressBar(std::uint64_t total) : total_(total), enabled_(isatty(STDERR_FILENO) == 1) {}

  // `secondsSoFar` since the run began; nothing shows during the first second.
  void Show(std::uint64_t done, double secondsSoFar) {
    if (!enabled_ || secondsSoFar < kQuietSeconds) return;
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(kWidth * done / (total_ ? total_ : 1));
    char bar[kWidth + 1];
    for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = '\0';
    std::fprintf(stderr, "\r[%s] %llu/%llu games", bar, static_cast<unsigned long long>(done),
                 static_cast<unsigned long long>(total_));
    std::fflush(stderr);
    drawn_ = true;
  }
  // Clears the bar's line, if one was drawn.
  void Done() {
    if (drawn_) std::fprintf(stderr, "\r%*s\r", 80, "");
    drawn_ = false;
  }

 private:
  static constexpr double kQuietSeconds = 1.0;
  std::uint64_t total_;
  bool enabled_;
  bool drawn_ = false;
};

}  // namespace kelvora::sim
