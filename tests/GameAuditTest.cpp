// The audit that decides how a simulated game counts: a played game passes,
// and each way in which a record or state can disagree is caught.
//
// The played game is game 2 of seed 1, and the tests quote its record: its
// counts, its longest series, its first and last Black moves and its result
// line. A deliberate change of play moves them; renew them in the same commit
// as the digests of PlaySignatureTest.cpp from `kelvora-sim --replay 1:2`,
// which prints the record and its counts (the game must still finish, and
// end on a Black move, for the stopped cases below).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checks/GameAudit.h"
#include "checks/SimulatedGame.h"

namespace kelvora {
namespace {

struct Played {
  GameState state;
  std::string record;
};

// Game 2 of seed 1: White wins by 7 after 45 White and 52 Black moves, the
// last eight of them Black's alone.
const Played& FinishedGame() {
  static const Played played = [] {
    SimulatedGame game(1, 2, PlayOptions{});
    const GameReport report = game.Play();
    EXPECT_EQ(report.ending, Ending::Finished) << report.problem;
    return Played{game.State(), game.Record()};
  }();
  return played;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The record up to (not including) its result block, and the state as the
// game stood then: a game still running.
Played Unfinished() {
  Played p = FinishedGame();
  p.record = p.record.substr(0, p.record.find(" -----------------"));
  p.state.GameOver = false;
  return p;
}

TEST(GameAudit, PlayedGameCountsWithItsWinner) {
  const Played& p = FinishedGame();
  const GameReport report = AuditGame(p.state, p.record, false);
  EXPECT_EQ(report.ending, Ending::Finished);
  EXPECT_EQ(report.winner, Winner::White);
  EXPECT_EQ(report.whiteMoves, 45);
  EXPECT_EQ(report.blackMoves, 52);
  EXPECT_EQ(report.longestSeries, 8);
  EXPECT_TRUE(report.problem.empty());
}

TEST(GameAudit, StoppedGamesCountByTheirReason) {
  struct Case {
    const char* name;
    Standstill halt;
    bool moveLimitHit;
    Ending want;
  };
  const Case cases[] = {
      {"repetition", Standstill::Repetition, false, Ending::Repetition},
      {"no move", Standstill::NoLegalMove, false, Ending::NoMove},
      {"cut off", Standstill::None, true, Ending::MoveLimit},
      {"neither over nor stopped", Standstill::None, false, Ending::Inconsistent},
  };
  // The last line is Black's final move: undo it on the Board and in the count.
  Played p = Unfinished();
  p.record = Replace(p.record, " Blacks 52: c4-c3\r\n", "");
  std::swap(p.state.Board(3, 4), p.state.Board(3, 3));
  p.state.BlacksMoves = 51;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.state.Halt = c.halt;
    const GameReport report = AuditGame(p.state, p.record, c.moveLimitHit);
    EXPECT_EQ(report.ending, c.want) << report.problem;
    EXPECT_EQ(report.winner, Winner::None);
    EXPECT_EQ(report.blackMoves, 51);
  }
}

TEST(GameAudit, DisagreementsMakeAGameInconsistent) {
  struct Case {
    const char* name;
    std::function<void(Played&)> spoil;
    const char* problem;  // part of the reported problem
  };
  const Case cases[] = {
      {"result names the wrong winner",
       [](Played& p) { p.record = Replace(p.record, " Whites won by 7!", " Blacks won by 7!"); },
       "result line"},
      {"result gives the wrong margin",
       [](Played& p) { p.record = Replace(p.record, " Whites won by 7!", " Whites won by 6!"); },
       "result line"},
      {"result unreadable",
       [](Played& p) { p.record = Replace(p.record, " Whites won by 7!", " Whites won!"); }, "unreadable"},
      {"line end after the result", [](Played& p) { p.record += "\r\n"; }, "line end"},
      {"a move line missing", [](Played& p) { p.record = Replace(p.record, " Blacks 1: e7-e5\r\n", ""); },
       "turn"},
      {"a move numbered wrongly",
       [](Played& p) { p.record = Replace(p.record, " Blacks 1: e7-e5", " Blacks 2: e7-e5"); }, "numbered"},
      {"a move the piece cannot make",
       [](Played& p) { p.record = Replace(p.record, " Blacks 1: e7-e5", " Blacks 1: e7-e4"); },
       "cannot reach"},
      {"a move from an empty cell",
       [](Played& p) { p.record = Replace(p.record, " Blacks 1: e7-e5", " Blacks 1: e5-e4"); }, "no piece"},
      {"the Board differs", [](Played& p) { std::swap(p.state.Board(1, 1), p.state.Board(8, 8)); }, "Board"},
      {"the game counts other moves", [](Played& p) { p.state.BlacksMoves = 51; }, "counts"},
      {"over without a result line",
       [](Played& p) { p.record = p.record.substr(0, p.record.find(" -----------------")); },
       "without a result"},
      {"a result, but not over", [](Played& p) { p.state.GameOver = false; }, "not over"},
      {"both home, but not over",
       [](Played& p) {
         p.record = p.record.substr(0, p.record.find(" -----------------"));
         p.state.GameOver = false;
       },
       "not over"},
      {"a stray line", [](Played& p) { p.record = Replace(p.record, " -----------------", " ----"); },
       "neither"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Played p = FinishedGame();
    c.spoil(p);
    const GameReport report = AuditGame(p.state, p.record, false);
    EXPECT_EQ(report.ending, Ending::Inconsistent);
    EXPECT_EQ(report.winner, Winner::None);
    EXPECT_NE(report.problem.find(c.problem), std::string::npos) << report.problem;
  }
}

TEST(GameAudit, ReplayAndRunsAreReproducible) {
  // The same game plays the same whenever it is played.
  SimulatedGame again(1, 2, PlayOptions{});
  again.Play();
  EXPECT_EQ(again.Record(), FinishedGame().record);
  // Other games play otherwise.
  SimulatedGame other(1, 3, PlayOptions{});
  other.Play();
  EXPECT_NE(other.Record(), FinishedGame().record);
  SimulatedGame otherSeed(2, 2, PlayOptions{});
  otherSeed.Play();
  EXPECT_NE(otherSeed.Record(), FinishedGame().record);
}

TEST(GameAudit, MoveLimitEndsEveryLoop) {
  for (const bool opponent : {true, false}) {
    SCOPED_TRACE(opponent);
    PlayOptions options;
    options.opponent = opponent;
    options.moveLimit = 31;
    SimulatedGame game(1, 2, options);
    const GameReport report = game.Play();
    EXPECT_EQ(report.ending, Ending::MoveLimit) << report.problem;
    EXPECT_EQ(report.whiteMoves + report.blackMoves, 32);  // the move past the limit, then nothing
  }
}

}  // namespace
}  // namespace kelvora
