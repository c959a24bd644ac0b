/*
 * Adds game reports up into totals and writes those totals out, as text for people or as one JSON
 * object. Add takes in a single game and Merge another tally; both use sums, maxima and a sorted,
 * shortened list, so the order in which games arrive does not show in the result. That lets
 * operator== compare a one-thread run with a threaded one. Both summaries share the helpers for
 * means, rates and replay keys, so they differ in layout and decimals, not in how a figure is
 * worked out.
 */
#include "tools/sim/Tally.h"

#include <algorithm>
#include <cstdio>

namespace kelvora::sim {
namespace {

// Both summaries list the counts in this order. They leave out the comma where an entry equals the
// first one, so a reason may stand here only once.
constexpr Ending kStopReasons[] = {Ending::Repetition, Ending::NoMove, Ending::MoveLimit, Ending::Stalled,
                                   Ending::Inconsistent};

// snprintf cuts the text to 63 characters, so a huge value loses its tail and does not overrun the
// buffer.
std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Padded to 16 digits, so 255 becomes 00000000000000ff. The cast is there because uint64_t need
// not be the unsigned long long that %llx expects.
std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// An empty tally gives 0, not the NaN of 0/0, which JSON cannot express. The cast comes before the
// division: 7 moves in 2 games give 3.5.
double Mean(std::uint64_t sum, std::uint64_t n) { return n == 0 ? 0.0 : static_cast<double>(sum) / n; }
double PerSecond(const Tally& t, const RunInfo& run) { return run.seconds > 0 ? t.games / run.seconds : 0.0; }

// Seed 1 and game 42 give "1:42".
std::string Replay(const RunInfo& run, std::uint64_t index) {
  return std::to_string(run.seed) + ":" + std::to_string(index);
}

// Cutting after each step loses nothing: a dropped game already has five lower indices before it,
// and only still lower ones can displace those. Indices 3, 9 merged with 1, 4, 7, 8 leave 1, 3, 4,
// 7, 8.
void Keep(std::vector<StoppedGame>& kept) {
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  if (kept.size() > Tally::kKeptStopped) kept.resize(Tally::kKeptStopped);
}

}  // namespace

void Tally::Add(std::uint64_t index, const GameReport& report) {
  ++games;
  // The ending serves as an unchecked array index, so its value must lie in 0 to kEndings - 1.
  ++byEnding[static_cast<int>(report.ending)];
  // A winner counts only in a finished game; whatever a stopped game reports as its winner is
  // ignored.
  if (report.ending == Ending::Finished) {
    whiteWins += report.winner == Winner::White;
    blackWins += report.winner == Winner::Black;
    draws += report.winner == Winner::Draw;
  } else {
    firstStopped.push_back({index, report.ending, report.problem});
    Keep(firstStopped);
  }
  sumWhiteMoves += report.whiteMoves;
  sumBlackMoves += report.blackMoves;
  maxWhiteMoves = std::max(maxWhiteMoves, report.whiteMoves);
  maxBlackMoves = std::max(maxBlackMoves, report.blackMoves);
  longestSeries = std::max(longestSeries, report.longestSeries);
  // Unsigned addition may wrap and still gives the same sum in any order.
  recordDigest += DigestShare(index, report.recordHash);
}

// The two tallies must cover different games, since a game present in both would be counted twice.
// Merging a fresh Tally changes nothing.
void Tally::Merge(const Tally& o) {
  games += o.games;
  for (int e = 0; e < kEndings; ++e) byEnding[e] += o.byEnding[e];
  whiteWins += o.whiteWins;
  blackWins += o.blackWins;
  draws += o.draws;
  sumWhiteMoves += o.sumWhiteMoves;
  sumBlackMoves += o.sumBlackMoves;
  maxWhiteMoves = std::max(maxWhiteMoves, o.maxWhiteMoves);
  maxBlackMoves = std::max(maxBlackMoves, o.maxBlackMoves);
  longestSeries = std::max(longestSeries, o.longestSeries);
  recordDigest += o.recordDigest;
  firstStopped.insert(firstStopped.end(), o.firstStopped.begin(), o.firstStopped.end());
  Keep(firstStopped);
}

// Compares the kept games pairwise, which works because Keep leaves them sorted by index. Running
// time is not part of a Tally, so a fast and a slow run can be equal.
bool Tally::operator==(const Tally& o) const {
  auto same = [](const StoppedGame& a, const StoppedGame& b) {
    return a.index == b.index && a.ending == b.ending && a.problem == b.problem;
  };
  return games == o.games && byEnding == o.byEnding && whiteWins == o.whiteWins && blackWins == o.blackWins &&
         draws == o.draws && sumWhiteMoves == o.sumWhiteMoves && sumBlackMoves == o.sumBlackMoves &&
         maxWhiteMoves == o.maxWhiteMoves && maxBlackMoves == o.maxBlackMoves &&
         longestSeries == o.longestSeries && recordDigest == o.recordDigest &&
         std::equal(firstStopped.begin(), firstStopped.end(), o.firstStopped.begin(), o.firstStopped.end(),
                    same);
}

std::string HumanSummary(const Tally& t, const RunInfo& run) {
  std::string s;
  s += "games:          " + std::to_string(t.games) + " (seed " + std::to_string(run.seed) + ", opponent " +
       (run.opponent ? "on" : "off") + ")\n";
  s += "finished:       " + std::to_string(t.Finished()) + "\n";
  s += "stopped:        " + std::to_string(t.Stopped()) + " (";
  for (Ending e : kStopReasons) {
    s += std::string(e == kStopReasons[0] ? "" : ", ") + EndingName(e) + " " +
         std::to_string(t.byEnding[static_cast<int>(e)]);
  }
  s += ")\n";
  // Lists at most kKeptStopped games, so there may be fewer lines here than the stopped count
  // above says.
  for (const StoppedGame& g : t.firstStopped) {
    s += "  " + std::string(EndingName(g.ending)) + ": --replay " + Replay(run, g.index);
    if (!g.problem.empty()) s += "  (" + g.problem + ")";
    s += "\n";
  }
  s += "White wins:     " + std::to_string(t.whiteWins) + "\n";
  s += "Black wins:     " + std::to_string(t.blackWins) + "\n";
  s += "draws:          " + std::to_string(t.draws) + "\n";
  s += "moves, mean:    White " + Fixed(Mean(t.sumWhiteMoves, t.games), 2) + ", Black " +
       Fixed(Mean(t.sumBlackMoves, t.games), 2) + "\n";
  s += "moves, longest: White " + std::to_string(t.maxWhiteMoves) + ", Black " +
       std::to_string(t.maxBlackMoves) + "\n";
  s += "longest series: " + std::to_string(t.longestSeries) + " moves by one side in a row\n";
  s += "record digest:  " + Hex(t.recordDigest) + "\n";
  s += "speed:          " + Fixed(PerSecond(t, run), 0) + " games per second on " +
       std::to_string(run.threads) + (run.threads == 1 ? " thread" : " threads") + ", " +
       Fixed(run.seconds, 3) + " s\n";
  return s;
}

// Builds each member as text first and joins them at the end, so optional members need no comma
// handling of their own.
std::string JsonSummary(const Tally& t, const RunInfo& run, const std::optional<Scaling>& scaling) {
  // The value must already be valid JSON: text brings its own quotes, and nothing is escaped here.
  // The free text in StoppedGame::problem is not written out for that reason to matter.
  auto field = [](const char* key, const std::string& value) {
    return "\"" + std::string(key) + "\": " + value;
  };
  auto count = [&](const char* key, std::uint64_t v) { return field(key, std::to_string(v)); };
  std::string stopped = "{";
  for (Ending e : kStopReasons)
    stopped += std::string(e == kStopReasons[0] ? "" : ", ") + "\"" + EndingName(e) +
               "\": " + std::to_string(t.byEnding[static_cast<int>(e)]);
  stopped += "}";
  std::string replays = "[";
  for (const StoppedGame& g : t.firstStopped)
    replays += std::string(replays.size() > 1 ? ", " : "") + "\"" + Replay(run, g.index) + "\"";
  replays += "]";

  // The digest goes out as quoted hex, which keeps all 64 bits even in readers that hold numbers
  // as doubles.
  std::vector<std::string> fields = {
      count("games", t.games),
      count("finished", t.Finished()),
      field("stopped", stopped),
      field("stopped_games", replays),
      count("white_wins", t.whiteWins),
      count("black_wins", t.blackWins),
      count("draws", t.draws),
      field("mean_moves_white", Fixed(Mean(t.sumWhiteMoves, t.games), 3)),
      field("mean_moves_black", Fixed(Mean(t.sumBlackMoves, t.games), 3)),
      count("max_moves_white", static_cast<std::uint64_t>(t.maxWhiteMoves)),
      count("max_moves_black", static_cast<std::uint64_t>(t.maxBlackMoves)),
      count("longest_series", static_cast<std::uint64_t>(t.longestSeries)),
      field("record_digest", "\"" + Hex(t.recordDigest) + "\""),
      count("seed", run.seed),
      field("opponent", run.opponent ? "\"on\"" : "\"off\""),
      count("threads", run.threads),
      field("seconds", Fixed(run.seconds, 3)),
      field("games_per_second", Fixed(PerSecond(t, run), 1)),
  };
  // Without a one-thread run these three members are absent, not null.
  if (scaling) {
    fields.push_back(field("single_thread_games_per_second", Fixed(scaling->singleThreadGamesPerSecond, 1)));
    fields.push_back(field("speed_up", Fixed(scaling->speedUp, 3)));
    fields.push_back(field("same_on_one_thread", scaling->sameOnOneThread ? "true" : "false"));
  }
  std::string s = "{";
  // A size above 1 means that something already follows the opening brace, so a comma is due.
  for (const std::string& f : fields) s += (s.size() > 1 ? ", " : "") + f;
  return s + "}";
}

}  // namespace kelvora::sim
