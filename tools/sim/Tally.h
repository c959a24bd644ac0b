#pragma once
// The figures of a run, added up game by game. Tallies of parts of a run merge
// into the same figures in any order, so the result does not depend on how the
// games were spread over threads.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checks/GameAudit.h"

namespace kelvora::sim {

struct StoppedGame {
  std::uint64_t index = 0;
  Ending ending = Ending::Inconsistent;
  std::string problem;
};

struct Tally {
  static constexpr std::size_t kKeptStopped = 5;  // the lowest game indices, for replaying

  std::uint64_t games = 0;
  std::array<std::uint64_t, kEndings> byEnding{};
  std::uint64_t whiteWins = 0, blackWins = 0, draws = 0;
  // Over all games, finished or not; moves per side.
  std::uint64_t sumWhiteMoves = 0, sumBlackMoves = 0;
  int maxWhiteMoves = 0, maxBlackMoves = 0;
  int longestSeries = 0;
  // Every record, each with its game index, summed: equal digests mean (all
  // but certainly) every game played exactly the same.
  std::uint64_t recordDigest = 0;
  std::vector<StoppedGame> firstStopped;

  void Add(std::uint64_t index, const GameReport& report);
  void Merge(const Tally& other);

  std::uint64_t Finished() const { return byEnding[static_cast<int>(Ending::Finished)]; }
  std::uint64_t Stopped() const { return games - Finished(); }
  bool operator==(const Tally&) const;
};

struct RunInfo {
  std::uint64_t seed = 1;
  bool opponent = true;
  unsigned threads = 1;
  double seconds = 0;
};

// The same games once more on one thread (--scaling).
struct Scaling {
  double singleThreadGamesPerSecond = 0;
  double speedUp = 0;
  bool sameOnOneThread = true;
};

// A few lines for people.
std::string HumanSummary(const Tally& tally, const RunInfo& run);
// The same figures, and those of the one-thread run if there was one, as one
// JSON object on one line (no line end).
std::string JsonSummary(const Tally& tally, const RunInfo& run, const std::optional<Scaling>& scaling);

}  // namespace kelvora::sim
