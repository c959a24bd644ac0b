// Seeded storms of window events against the game with a fake window: every
// invariant of the whole game is checked after every event, also after every
// pass of "Auto" and every event handled inside it. A failing run is replayed
// on ever shorter sub-lists of its events and reported with its seed.
//
//   KELVORA_STORM_EVENTS=5000000 build/tests/storm_tests
//   KELVORA_STORM_SEED=17 ...   only the run of that seed

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "checks/Invariants.h"
#include "checks/WiredGame.h"
#include "game/Game.h"
#include "support/RecordReplay.h"
#include "support/Storm.h"

namespace kelvora {
namespace {

using testing::EventKind;
using testing::StormEvent;

constexpr std::size_t kDefaultEvents = 120000;
// A run can go somewhat over this, because events handled inside "Auto" are counted too but the
// limit is tested only between outer events.
constexpr std::size_t kEventsPerRun = 2000;
// Far beyond any game "Auto" plays, even restarted in each of its pauses.
constexpr int kMostAutoPasses = 100000;
constexpr int kMostImageMovesPerEvent = 1000000;

// Thrown from the image hook to get out of a handler that may not return by itself; caught in
// StormRun::Run.
struct Runaway {};

struct Stats {
  std::size_t events = 0, moves = 0, gamesEnded = 0, autoRuns = 0, restarts = 0, closes = 0, halts = 0;
  void Add(const Stats& o) {
    events += o.events;
    moves += o.moves;
    gamesEnded += o.gamesEnded;
    autoRuns += o.autoRuns;
    restarts += o.restarts;
    closes += o.closes;
    halts += o.halts;
  }
};

// The first broken check of a run. The rule name, not the full text, decides whether a shortened
// list still shows the same failure.
struct Failure {
  std::string rule;  // the first report's rule name
  std::vector<std::string> reports;
  std::string when;
};

// One window's life: from its load to its closing.
struct Session : WiredWith<TwisterRandom> {
  testing::RecordReplay replay;
  bool closed = false;
  Position boardAtClose;
  std::string recordAtClose;
  // The values seen by the previous check, kept so that a state lasting over many checks is
  // counted once, when it begins.
  int lastMoveSum = 0;
  bool lastGameOver = false;
  Standstill lastHalt = Standstill::None;
};

// Plays one seed's events, through as many windows as get closed. Run takes an event from the
// source, dispatches it and checks the game. While "Auto" runs, the window's DoEvents hook leads
// to Pause, which takes further events from the same source. Generating and replaying differ only
// in the source.
class StormRun {
 public:
  // Hands out the next event; nullopt when there are no more.
  using Source = std::function<std::optional<StormEvent>(bool inPause, const GameState&)>;

  StormRun(Source source, std::uint64_t seed) : source_(std::move(source)), seed_(seed) {}

  std::optional<Failure> Run(std::size_t maxEvents) {
    try {
      NewSession();
      while (!failure_ && stats.events < maxEvents) {
        const std::optional<StormEvent> e = source_(false, s_->st);
        if (!e) break;
        // An Idle matters only in a pause, which it ends. In a shortened list one can turn up out
        // here, where it is skipped and not counted.
        if (e->kind == EventKind::Idle) continue;
        // Both counters start afresh here and not in Dispatch, so an "Auto" and all events handled
        // inside it share one allowance.
        imageMoves_ = 0;
        autoPasses_ = 0;
        Dispatch(*e);
        if (failure_) break;
        Check("after " + testing::Describe(*e));
        ForgetLogs();
        // A closed window is replaced only here, between outer events. If it was closed inside
        // "Auto", that handler was still running on the old Session, which could not be destroyed
        // under it.
        if (s_->closed && !failure_) NewSession();
      }
    } catch (const Runaway&) {
      failure_ = Failure{"runaway", {"runaway: a handler moved images without end"}, "inside a handler"};
    }
    return failure_;
  }

  Stats stats;

 private:
  void NewSession() {
    s_ = std::make_unique<Session>();
    // Every window opens at its own time of day, so its games differ.
    s_->clock.now = static_cast<double>((seed_ * 7919 + sessions_++ * 104729) % 86000);
    // The hooks are set before Form_Load, so that images moved while loading are counted as well.
    // They hold `this`, so the StormRun must stay where it is while the session lives.
    s_->win.onDoEvents = [this] { Pause(); };
    s_->win.onMoveImage = [this](int) {
      if (++imageMoves_ > kMostImageMovesPerEvent) throw Runaway{};
    };
    s_->game.Form_Load();
    Check("after the window loaded");
  }

  void Dispatch(const StormEvent& e) {
    ++stats.events;
    Session& s = *s_;
    switch (e.kind) {
      case EventKind::Press:
        s.game.imgBrd_MouseDown(e.button, e.shift, e.x, e.y);
        break;
      case EventKind::Release:
        s.game.imgBrd_MouseUp(e.button, e.shift, e.x, e.y);
        break;
      case EventKind::Restart:
        ++stats.restarts;
        s.win.answers = {e.yes};
        s.game.comNewGame_Click();
        // An answer the handler did not use must not be left to answer a later question.
        s.win.answers.clear();
        break;
      case EventKind::Hint:
        s.game.comHint_Click();
        break;
      case EventKind::Auto:
        ++stats.autoRuns;
        s.game.comAuto_Click();
        break;
      case EventKind::Toggle:
        s.win.opponentTicked = !s.win.opponentTicked;
        break;
      case EventKind::Close:
        ++stats.closes;
        s.game.WindowClosing();
        // Only the first close takes the snapshot. More events can arrive inside "Auto" after it,
        // and a later close must not replace the state they are compared with.
        if (!s.closed) {
          s.closed = true;
          s.boardAtClose = s.st.Board;
          s.recordAtClose = s.win.record;
        }
        break;
      case EventKind::Idle:
        break;
    }
  }

  // The pending events that "Auto" lets run after each of its passes.
  void Pause() {
    // After a failure no more events are taken, so the running "Auto" can wind up.
    if (failure_) return;
    if (++autoPasses_ > kMostAutoPasses) {
      Fail("hang: \"Auto\" made more than " + std::to_string(kMostAutoPasses) + " passes", "inside \"Auto\"");
      return;
    }
    Check("after a pass of \"Auto\"");
    while (!failure_) {
      const std::optional<StormEvent> e = source_(true, s_->st);
      // At the end of a replayed list "Auto" simply goes on without further events. An Idle lets
      // it make its next pass, after which the source is asked again.
      if (!e || e->kind == EventKind::Idle) return;
      Dispatch(*e);
      if (!failure_) Check("inside \"Auto\", after " + testing::Describe(*e));
    }
  }

  // Gathers the reports of the invariants, of the written record replayed against the board, and
  // of a closed window that changed. The statistics are updated only when there are none.
  void Check(const std::string& when) {
    if (failure_) return;
    Session& s = *s_;
    std::vector<std::string> reports = BrokenInvariants(s.st, s.win.Screen());
    for (auto& r : s.replay.Follow(s.win.record, s.st.Board)) reports.push_back(std::move(r));
    if (s.closed && (!(s.st.Board == s.boardAtClose) || s.win.record != s.recordAtClose))
      reports.push_back("closed: the game went on after the window was closed");
    if (!reports.empty()) {
      Fail(reports, when);
      return;
    }
    const int sum = s.st.WhitesMoves + s.st.BlacksMoves;
    // The sum falls when a new game resets the counts, and a fall adds nothing: 12, 0, 1 adds 1
    // for the last step.
    if (sum > s.lastMoveSum) stats.moves += sum - s.lastMoveSum;
    s.lastMoveSum = sum;
    if (s.st.GameOver && !s.lastGameOver) ++stats.gamesEnded;
    s.lastGameOver = s.st.GameOver;
    if (s.st.Halt != Standstill::None && s.lastHalt == Standstill::None) ++stats.halts;
    s.lastHalt = s.st.Halt;
  }

  void Fail(const std::string& report, const std::string& when) {
    Fail(std::vector<std::string>{report}, when);
  }
  void Fail(const std::vector<std::string>& reports, const std::string& when) {
    const std::string& first = reports.front();
    // The rule is the text before the first colon, "closed" for the report above; without a colon
    // it is the whole text. The failure is stored before the window is closed, so checks reached
    // while "Auto" ends return at once and cannot overwrite it.
    failure_ = Failure{first.substr(0, first.find(':')), reports, when};
    s_->game.WindowClosing();  // ends a running "Auto" at once
  }

  // The fake window keeps logs the storm has no use for; keep memory flat.
  void ForgetLogs() {
    // The record is left alone, because Check compares it with the board and with its copy at
    // closing.
    Session& s = *s_;
    s.win.calls.clear();
    s.win.moves.clear();
    s.win.messages.clear();
    s.win.questions.clear();
    s.win.pictureCopies.clear();
    s.clock.ForgetNaps();
  }

  Source source_;
  std::uint64_t seed_;
  std::unique_ptr<Session> s_;
  std::optional<Failure> failure_;
  std::uint64_t sessions_ = 0;
  int autoPasses_ = 0;
  int imageMoves_ = 0;
};

std::size_t FromEnvironment(const char* name, std::size_t otherwise) {
  const char* v = std::getenv(name);
  // Unset and empty both give the default. Text without a leading number gives 0, which as a seed
  // means that none was chosen.
  return v && *v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : otherwise;
}

struct Outcome {
  std::optional<Failure> failure;
  Stats stats;
};

Outcome Replay(const std::vector<StormEvent>& events, std::uint64_t seed) {
  std::size_t next = 0;
  StormRun run(
      [&](bool, const GameState&) -> std::optional<StormEvent> {
        // The source ignores whether it is asked in a pause. The same seed and events make the
        // game ask at the same points, so the order alone puts each event back in its place.
        if (next == events.size()) return std::nullopt;
        return events[next++];
      },
      seed);
  // One more than the list holds, so the run ends when the list does and not at the limit.
  auto failure = run.Run(events.size() + 1);
  return {failure, run.stats};
}

Outcome Generate(std::uint64_t seed, std::size_t maxEvents, std::vector<StormEvent>& recorded) {
  testing::StormGenerator generator(seed);
  StormRun run(
      [&](bool inPause, const GameState& st) -> std::optional<StormEvent> {
        // Each event is recorded before it is handled, Idle included, so the list also holds the
        // event that broke the game and the ends of the pauses.
        recorded.push_back(inPause ? generator.NextInPause(st) : generator.Next(st));
        return recorded.back();
      },
      seed);
  auto failure = run.Run(maxEvents);
  return {failure, run.stats};
}

std::string Report(std::uint64_t seed, const Failure& failure, const std::vector<StormEvent>& shortest,
                   std::size_t eventsInRun) {
  std::string text = "storm seed " + std::to_string(seed) + " broke, " + failure.when + ":\n";
  for (const auto& r : failure.reports) text += "  " + r + "\n";
  text += "shortest event list found (" + std::to_string(shortest.size()) + " of " +
          std::to_string(eventsInRun) + "), after the window loaded:\n";
  for (const auto& e : shortest) text += "  " + testing::Describe(e) + "\n";
  return text;
}

TEST(EventStorm, GameHoldsUnderRandomEvents) {
  const std::size_t total = FromEnvironment("KELVORA_STORM_EVENTS", kDefaultEvents);
  const std::size_t onlySeed = FromEnvironment("KELVORA_STORM_SEED", 0);
  Stats all;
  int failures = 0;
  // Stops after three failing seeds, since each failure is replayed many times to shorten it. Seed
  // 0 stands for no choice, so counting starts at 1.
  for (std::uint64_t seed = onlySeed ? onlySeed : 1; all.events < total && failures < 3; ++seed) {
    std::vector<StormEvent> recorded;
    const Outcome outcome = Generate(seed, std::min(kEventsPerRun, total - all.events), recorded);
    all.Add(outcome.stats);
    if (outcome.failure) {
      ++failures;
      const std::string rule = outcome.failure->rule;
      const auto shortest = testing::Shrink(recorded, [&](const std::vector<StormEvent>& events) {
        const Outcome o = Replay(events, seed);
        // A shorter list counts only if it breaks the same rule; otherwise the cutting could drift
        // to a different failure.
        return o.failure && o.failure->rule == rule;
      });
      // Replayed once more so that the reports shown belong to the shortened list. The first
      // failure is the fallback.
      const Outcome again = Replay(shortest, seed);
      ADD_FAILURE() << Report(seed, again.failure ? *again.failure : *outcome.failure, shortest,
                              recorded.size());
    }
    if (onlySeed) break;
  }
  std::printf(
      "storm: %zu events, %zu moves, %zu games ended, %zu \"Auto\", %zu restarts, %zu closes, %zu halts\n",
      all.events, all.moves, all.gamesEnded, all.autoRuns, all.restarts, all.closes, all.halts);
  // A storm that never gets a game anywhere proves little.
  if (total >= kEventsPerRun && !onlySeed) {
    // With the default 120000 events this asks for more than 6000 moves.
    EXPECT_GT(all.moves, all.events / 20);
    EXPECT_GT(all.gamesEnded, 0u);
    EXPECT_GT(all.closes, 0u);
  }
}

// The replay that cutting down relies on gives the same run as the storm.
TEST(EventStorm, ReplayRepeatsTheRun) {
  std::vector<StormEvent> recorded;
  const Outcome first = Generate(4242, 3000, recorded);
  ASSERT_FALSE(first.failure);
  // The replay gets no generator, only the list, so equal counts show that the recording holds all
  // that drove the run.
  const Outcome again = Replay(recorded, 4242);
  EXPECT_FALSE(again.failure);
  EXPECT_EQ(again.stats.events, first.stats.events);
  EXPECT_EQ(again.stats.moves, first.stats.moves);
  EXPECT_EQ(again.stats.gamesEnded, first.stats.gamesEnded);
}

// Cutting down keeps what the failure needs and drops the rest.
TEST(EventStorm, ShrinkFindsTheEventsThatMatter) {
  std::vector<StormEvent> events(300, StormEvent{.kind = EventKind::Toggle});
  events[37].kind = EventKind::Hint;
  events[211].kind = EventKind::Auto;
  // Fails only if a Hint comes somewhere before an Auto, so neither event is enough alone and
  // their order matters. The other 298 events are ballast.
  const auto fails = [](const std::vector<StormEvent>& list) {
    bool hint = false;
    for (const auto& e : list) {
      if (e.kind == EventKind::Hint) hint = true;
      if (e.kind == EventKind::Auto && hint) return true;
    }
    return false;
  };
  const auto shortest = testing::Shrink(events, fails);
  ASSERT_EQ(shortest.size(), 2u);
  EXPECT_EQ(shortest[0].kind, EventKind::Hint);
  EXPECT_EQ(shortest[1].kind, EventKind::Auto);
}

}  // namespace
}  // namespace kelvora
