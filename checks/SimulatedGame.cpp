#include "checks/SimulatedGame.h"

namespace kelvora {
namespace {

// Moves a game may still make after its window has closed before it is
// abandoned; a game that stops as it should needs at most a few.
constexpr int kGraceMoves = 1'000;

struct RunawayGame {};

// Naps between two moves: the longest chain pauses 15 hops of a quarter of a
// second each, some 13 naps a hop.
constexpr std::uint64_t kNapsPerMove = 100'000;

}  // namespace

SimulatedGame::SimulatedGame(std::uint64_t runSeed, std::uint64_t gameIndex, const PlayOptions& options)
    : options_(options),
      clock_(StartTimeOfDay(GameSeed(runSeed, gameIndex))),
      random_(GameSeed(runSeed, gameIndex)),
      game_(state_, window_, clock_, random_) {
  window_.keepsLog = false;
  window_.opponentTicked = options.opponent;
  window_.afterMoveLine = [this] { CountMove(); };
  clock_.AllowNaps(kNapsPerMove);
  if (options_.checkInvariants) {
    // Between them these see the game after every move: turn control reads the
    // check box once it has booked a move and Black is to move, and "Auto" lets
    // events run after each pass. The end of the game is checked in Play().
    window_.onOpponentRead = [this] { CheckInvariants(); };
    window_.onDoEvents = [this] { CheckInvariants(); };
  }
}

void SimulatedGame::CheckInvariants() {
  if (!brokenInvariant_.empty()) return;
  const std::vector<std::string> broken = BrokenInvariants(state_, window_.Screen());
  if (!broken.empty())
    brokenInvariant_ =
        "after move " + std::to_string(state_.WhitesMoves + state_.BlacksMoves) + ": " + broken.front();
}

void SimulatedGame::CountMove() {
  ++moves_;
  clock_.AllowNaps(kNapsPerMove);
  if (moves_ == options_.moveLimit + 1) {
    moveLimitHit_ = true;
    window_.opponentTicked = false;
    game_.WindowClosing();
  } else if (moves_ > options_.moveLimit + kGraceMoves) {
    throw RunawayGame{};
  }
}

GameReport SimulatedGame::Abandoned(Ending why, const char* problem) const {
  GameReport report;
  report.ending = why;
  report.problem = problem;
  report.whiteMoves = state_.WhitesMoves;
  report.blackMoves = state_.BlacksMoves;
  return report;
}

GameReport SimulatedGame::Play() {
  try {
    game_.Form_Load();
    game_.comAuto_Click();
  } catch (const RunawayGame&) {
    return Abandoned(Ending::MoveLimit, "went on moving after its window had closed");
  } catch (const ClockStalled&) {
    return Abandoned(Ending::Stalled, "waited without end between two moves");
  }
  if (options_.checkInvariants) CheckInvariants();
  GameReport report = AuditGame(state_, window_.record, moveLimitHit_);
  if (!brokenInvariant_.empty()) {
    report.ending = Ending::Inconsistent;
    report.winner = Winner::None;
    report.problem = "invariant broken " + brokenInvariant_;
  }
  return report;
}

}  // namespace kelvora
