#pragma once
// Random window events for storm tests, and the cutting down of a failing
// list of them.
//
// A storm is one flat queue of concrete events. The window's event loop takes
// them one at a time; inside the "Auto" loop, every pass lets the pending
// events run up to the next Idle marker. Recording the queue (Idle markers
// included) is therefore enough to replay a run exactly, and any sub-list of
// it is again a valid run, which is what Shrink relies on.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "checks/ReferenceReach.h"
#include "game/GameState.h"

namespace kelvora::testing {

enum class EventKind : std::uint8_t {
  Press,    // mouse press on the board picture, any button
  Release,  // mouse release on the board picture
  Restart,  // "Restart game", the question answered `yes`
  Hint,
  Auto,
  Toggle,  // "Play against the computer" clicked
  Close,   // the window is closed
  Idle,    // no more events pending at this moment
};

struct StormEvent {
  EventKind kind = EventKind::Idle;
  int button = 1, shift = 0;
  double x = 0, y = 0;  // twips, relative to the board picture
  bool yes = true;
};

inline std::string Describe(const StormEvent& e) {
  auto where = [&] {
    char text[64];
    std::snprintf(text, sizeof text, "(%.10g, %.10g)", e.x, e.y);
    std::string s = text;
    if (std::isfinite(e.x) && std::isfinite(e.y) && e.x >= 0 && e.x < 4800 && e.y >= 0 && e.y < 4800) {
      const int file = static_cast<int>(e.x / 600) + 1, rank = 8 - static_cast<int>(e.y / 600);
      s += " " + std::string(1, static_cast<char>('a' + file - 1)) + std::to_string(rank);
    }
    return s;
  };
  switch (e.kind) {
    case EventKind::Press:
      return "press button " + std::to_string(e.button) + " at " + where();
    case EventKind::Release:
      return "release button " + std::to_string(e.button) + " at " + where();
    case EventKind::Restart:
      return std::string("restart, answered ") + (e.yes ? "Yes" : "No");
    case EventKind::Hint:
      return "hint";
    case EventKind::Auto:
      return "auto";
    case EventKind::Toggle:
      return "toggle play against the computer";
    case EventKind::Close:
      return "close the window";
    case EventKind::Idle:
      return "(idle)";
  }
  return "?";
}

// Makes up events from the game as it stands, leaning towards clicks that
// select a piece of the side to move and then one of its destinations, so
// that games get somewhere.
class StormGenerator {
 public:
  explicit StormGenerator(std::uint64_t seed) : rng_(seed) {}

  // The next event for the window's own event loop.
  StormEvent Next(const GameState& st) {
    if (pendingRelease_) {
      pendingRelease_ = false;
      if (Chance(0.92)) return release_;
    }
    const double r = Uniform();
    if (r < 0.80) return Click(st);
    if (r < 0.85) return Stray();
    if (r < 0.88) return {.kind = EventKind::Restart, .yes = Chance(0.6)};
    if (r < 0.91) return {.kind = EventKind::Hint};
    if (r < 0.925) {
      StartAuto();
      return {.kind = EventKind::Auto};
    }
    if (r < 0.997) return {.kind = EventKind::Toggle};
    return {.kind = EventKind::Close};
  }

  // The next event pending in the pause after an "Auto" pass; Idle ends the
  // pause. After its budget of busy pauses the loop is left alone to finish
  // its game, or the window is closed on it.
  StormEvent NextInPause(const GameState& st) {
    if (inPause_ > 0) {
      --inPause_;
      if (inPause_ == 0 && !pendingRelease_) return {};
      if (inPause_ == 0) inPause_ = 1;  // the release of a click still to come
      return NextNested(st);
    }
    if (busyPauses_ > 0) {
      --busyPauses_;
      if (Chance(0.5)) return {};
      inPause_ = 1 + Below(3);
      return NextNested(st);
    }
    if (closeAfterBudget_) {
      closeAfterBudget_ = false;
      return {.kind = EventKind::Close};
    }
    return {};
  }

 private:
  bool Chance(double p) { return Uniform() < p; }
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  int Below(int n) { return static_cast<int>(Uniform() * n) % n; }

  // An "Auto" pressed inside the loop returns at once: it keeps the budget.
  StormEvent NextNested(const GameState& st) {
    nested_ = true;
    const StormEvent e = Next(st);
    nested_ = false;
    return e;
  }

  void StartAuto() {
    if (nested_) return;
    busyPauses_ = Below(25);
    closeAfterBudget_ = Chance(0.25);
    inPause_ = 0;
  }

  // A point inside cell (x, y), edges included.
  StormEvent At(EventKind kind, int x, int y) {
    static constexpr double kOffsets[] = {0.0, 1.0, 299.5, 599.0, 599.999};
    const double ox = Chance(0.3) ? kOffsets[Below(5)] : Uniform() * 600.0;
    const double oy = Chance(0.3) ? kOffsets[Below(5)] : Uniform() * 600.0;
    return {.kind = kind,
            .button = Below(8),
            .shift = Below(8),
            .x = (x - 1) * 600.0 + ox,
            .y = (8 - y) * 600.0 + oy};
  }

  // A press on a cell, with its release on the same cell to follow.
  StormEvent Click(const GameState& st) {
    int cx = 1 + Below(8), cy = 1 + Below(8);
    std::vector<int> cells;
    if (st.PieceTaken && Chance(0.6)) {
      // One of the selected piece's destinations.
      for (int i = 0; i < kCells; ++i)
        if (st.Board.cells[i] == st.PieceNo) {
          const ReferenceTargets t = ReferenceReach(st.Board, Position::FileOf(i), Position::RankOf(i));
          for (int j = 0; j < kCells; ++j)
            if (t.step[j] || t.jumps[j] > 0) cells.push_back(j);
        }
    } else if (Chance(0.6)) {
      // A piece of the side to move.
      for (int i = 0; i < kCells; ++i)
        if (st.Board.cells[i] > 0 && IsWhitePiece(st.Board.cells[i]) == st.WhitesTurn) cells.push_back(i);
    }
    if (!cells.empty()) {
      const int i = cells[Below(static_cast<int>(cells.size()))];
      cx = Position::FileOf(i);
      cy = Position::RankOf(i);
    }
    StormEvent press = At(EventKind::Press, cx, cy);
    release_ = At(EventKind::Release, cx, cy);
    if (Chance(0.05)) release_ = At(EventKind::Release, 1 + Below(8), 1 + Below(8));  // dragged elsewhere
    pendingRelease_ = true;
    return press;
  }

  // A lone press or release anywhere, far off and nonsensical positions too.
  StormEvent Stray() {
    static const double kOdd[] = {-1.0,
                                  -0.0,
                                  4800.0,
                                  4799.999,
                                  -600.0,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::denorm_min(),
                                  3.0e9,
                                  -3.0e9};
    auto coordinate = [&] { return Chance(0.4) ? kOdd[Below(15)] : Uniform() * 9000.0 - 2000.0; };
    return {.kind = Chance(0.5) ? EventKind::Press : EventKind::Release,
            .button = Below(8),
            .shift = Below(8),
            .x = coordinate(),
            .y = coordinate()};
  }

  std::mt19937_64 rng_;
  bool pendingRelease_ = false;
  StormEvent release_;
  int busyPauses_ = 0;
  int inPause_ = 0;
  bool closeAfterBudget_ = false;
  bool nested_ = false;
};

// Delta debugging: the shortest sub-list found for which `fails` still holds.
// `fails` must be deterministic; `budget` bounds the number of replays.
inline std::vector<StormEvent> Shrink(std::vector<StormEvent> events,
                                      const std::function<bool(const std::vector<StormEvent>&)>& fails,
                                      int budget = 20000) {
  std::size_t parts = 2;
  while (events.size() >= 2 && budget > 0) {
    const std::size_t chunk = (events.size() + parts - 1) / parts;
    bool cut = false;
    for (std::size_t start = 0; start < events.size() && budget > 0; start += chunk) {
      std::vector<StormEvent> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      rest.insert(rest.end(),
                  events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
                  events.end());
      --budget;
      if (fails(rest)) {
        events = std::move(rest);
        parts = std::max<std::size_t>(parts - 1, 2);
        cut = true;
        break;
      }
    }
    if (!cut) {
      if (parts >= events.size()) break;
      parts = std::min(parts * 2, events.size());
    }
  }
  return events;
}

}  // namespace kelvora::testing
