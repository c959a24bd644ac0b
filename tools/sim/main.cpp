// kelvora-sim: plays many complete games through the game's own code and sums
// up how they ended. See Options.h for the command line.

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "checks/SimulatedGame.h"
#include "tools/sim/Options.h"
#include "tools/sim/RunGames.h"
#include "tools/sim/Tally.h"

namespace {

using namespace kelvora;
using namespace kelvora::sim;

// None leaves the switch and shares the last return with any value outside the enum.
const char* WinnerText(Winner w) {
  switch (w) {
    case Winner::White:
      return "White wins";
    case Winner::Black:
      return "Black wins";
    case Winner::Draw:
      return "draw";
    case Winner::None:
      break;
  }
  return "no winner";
}

// Plays one game again from its seed and index and prints its record and a result line.
// o.replayIndex must be set. Only an inconsistent game gives exit status 1; one stopped for
// another reason still gives 0.
int Replay(const Options& o) {
  SimulatedGame game(o.seed, *o.replayIndex, o.play);
  const GameReport report = game.Play();
  std::string record = game.Record();
  // Removes carriage returns one by one until none is found, so "a\r\n" prints as "a\n".
  for (std::size_t at; (at = record.find('\r')) != std::string::npos;) record.erase(at, 1);
  // Ends the record with a line break if it lacks one, so that the result line starts on its own
  // line; an empty record adds none.
  std::cout << record << (record.ends_with('\n') || record.empty() ? "" : "\n");
  std::cout << "== game " << o.seed << ":" << *o.replayIndex << ", opponent "
            << (o.play.opponent ? "on" : "off") << ": " << EndingName(report.ending);
  if (report.ending == Ending::Finished) std::cout << ", " << WinnerText(report.winner);
  std::cout << ", " << report.whiteMoves << " White and " << report.blackMoves << " Black moves";
  if (!report.problem.empty()) std::cout << " (" << report.problem << ")";
  std::cout << "\n";
  return report.ending == Ending::Inconsistent ? 1 : 0;
}

}  // namespace

// Exit status: 0 for a sound run or help, 1 for inconsistent games or a one-thread run with other
// figures, 2 for a bad command line.
int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (parsed.help) {
    std::cout << kUsage;
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "kelvora-sim: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  Options o = parsed.options;
  // A replay returns here, so the thread count, --scaling and JSON output have no effect on it.
  if (o.replayIndex) return Replay(o);
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
  if (o.threads == 0) o.threads = std::max(1u, std::thread::hardware_concurrency());

  RunResult single;
  if (o.scaling) single = RunGames(o.seed, o.games, 1, o.play, true);
  // Takes the same seed, number of games and play options as the one-thread run, without which
  // comparing the two tallies would mean nothing.
  const RunResult run = RunGames(o.seed, o.games, o.threads, o.play, true);
  const RunInfo info{o.seed, o.play.opponent, o.threads, run.seconds};

  std::cout << HumanSummary(run.tally, info);
  bool sound = run.tally.byEnding[static_cast<int>(Ending::Inconsistent)] == 0;
  std::optional<Scaling> scaling;
  if (o.scaling) {
    // 1000 games in 10 s on one thread and 2.5 s on eight give 100 and 400 games per second: a
    // speed-up of 4, or 50% of linear. A time of zero gives a rate of 0 and no division.
    const double one = single.seconds > 0 ? o.games / single.seconds : 0;
    const double all = run.seconds > 0 ? o.games / run.seconds : 0;
    scaling = Scaling{one, one > 0 ? all / one : 0, single.tally == run.tally};
    sound = sound && scaling->sameOnOneThread;
    char line[200];
    std::snprintf(line, sizeof line,
                  "one thread:     %.0f games per second, %.3f s\n"
                  "speed-up:       %.2f on %u threads (%.0f%% of linear)%s\n",
                  one, single.seconds, scaling->speedUp, o.threads, 100.0 * scaling->speedUp / o.threads,
                  scaling->sameOnOneThread ? "" : "; THE ONE-THREAD RUN GAVE OTHER FIGURES");
    std::cout << line;
  }
  if (o.json) std::cout << JsonSummary(run.tally, info, scaling) << "\n";
  return sound ? 0 : 1;
}
