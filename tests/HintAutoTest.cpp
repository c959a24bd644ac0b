// "Hint" and "Auto": the computer playing White, or both sides, and what may
// happen between the passes of "Auto".
//
// Three tests hold values that depend on play, and a deliberate change of
// play (the rating, the coins, the draws) moves them; renew them in the same
// commit as the digests of PlaySignatureTest.cpp, from what the failures
// print:
// - HintPlaysTheOpeningJumpAndBlackAnswers: the opening, White's choice and
//   Black's answer. It is asserted here alone; other tests only ask that the
//   computer moved.
// - AutoCountsFromWhereItBegan: the moves "Auto" plays from kCircle and where
//   it stops.
// - ARealCircleUnderAutoStillStops: game 12826 of seed 2, its move counts and
//   last moves, as `kelvora-sim --replay 2:12826` prints them. Should it no
//   longer go round a circle, take another game that does from the
//   simulator's list of stopped games (`kelvora-sim --seed 2`).

#include <gtest/gtest.h>

#include "checks/GameAudit.h"
#include "checks/GameSeeds.h"
#include "checks/Invariants.h"
#include "game/Texts.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

// The opening as the computer plays it: pinned here, and only here.
TEST_F(GameFixture, HintPlaysTheOpeningJumpAndBlackAnswers) {
  game.Form_Load();
  rng.afterScript = 0.3;
  game.comHint_Click();
  EXPECT_EQ(win.record, " Whites 1: d2-d4\r\n Blacks 1: e7-e5\r\n");
  EXPECT_TRUE(st.WhitesTurn);
  EXPECT_EQ(st.Board(4, 4), 8);

  win.opponentTicked = false;
  game.comHint_Click();
  EXPECT_FALSE(st.WhitesTurn);
  const auto record = win.record;
  const auto board = st.Board;
  game.comHint_Click();  // Black to move: a beep and nothing else
  EXPECT_EQ(win.beeps, 1);
  EXPECT_EQ(win.record, record);
  EXPECT_EQ(st.Board, board);
}

TEST_F(GameFixture, AutoPlaysBothSidesToTheEnd) {
  for (bool opponent : {true, false}) {
    SCOPED_TRACE(opponent);
    win.opponentTicked = opponent;
    game.Form_Load();
    rng.afterScript = 0.6;
    win.doEventsCalls = 0;
    game.comAuto_Click();
    ASSERT_TRUE(st.GameOver);
    const auto lines = RecordLines();
    ASSERT_EQ(static_cast<int>(lines.size()), st.WhitesMoves + st.BlacksMoves + 2);
    // Without the opponent ticked: one move a pass, sides alternating while both play.
    if (!opponent) {
      EXPECT_EQ(win.doEventsCalls, st.WhitesMoves + st.BlacksMoves);
      EXPECT_TRUE(lines[0].starts_with(" Whites 1: "));
      EXPECT_TRUE(lines[1].starts_with(" Blacks 1: "));
    } else {
      EXPECT_LT(win.doEventsCalls, st.WhitesMoves + st.BlacksMoves);  // two moves in a White pass
    }
    EXPECT_EQ(st.Halt, Standstill::None);
    EXPECT_EQ(win.beeps, 1);  // the end of the game
    win.beeps = 0;
  }
}

// The four moves of a round by hand that lead back to the start position.
void RoundByHand(GameFixture& f) {
  for (auto [from, to] : {std::pair{"d3", "d4"}, {"e6", "e5"}, {"d4", "d3"}, {"e5", "e6"}}) f.Move(from, to);
}

// With the computer off, two rounds by hand bring the start position up a
// third time; "Auto" then plays the game on to its end: moves made before it
// never count towards its stop.
TEST_F(GameFixture, AutoPlaysOnAfterRepetitionsByHand) {
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent);
    game.Form_Load();
    win.beeps = 0;
    win.opponentTicked = false;
    RoundByHand(*this);
    RoundByHand(*this);
    ASSERT_EQ(st.Board, StartPosition());
    ASSERT_EQ(st.Seen.CountOf(KeyOf(st.Board, true)), 3);
    win.opponentTicked = opponent;
    rng.afterScript = 0.6;
    game.comAuto_Click();
    EXPECT_TRUE(st.GameOver);
    EXPECT_EQ(st.Halt, Standstill::None);
    EXPECT_EQ(win.beeps, 1);  // the end of the game, nothing before
    const auto lines = RecordLines();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_TRUE(lines[8].starts_with(" Whites 5: ")) << lines[8];
    EXPECT_TRUE(lines[9].starts_with(" Blacks 5: ")) << lines[9];
  }
}

// The record lines "Auto" adds, and where it stood still, from the circle.
struct CircleRun {
  std::vector<std::string> lines;
  Position stoppedAt;
  Standstill halt = Standstill::None;
};

CircleRun RunTheCircle(GameFixture& f, int roundsByHand, bool pressAgainBetweenPasses) {
  f.StartFrom(FromPicture(testing::kCircle), true, 25, 25);
  f.win.opponentTicked = false;
  for (int i = 0; i < roundsByHand; ++i)
    for (auto [from, to] : {std::pair{"d4", "d5"}, {"c3", "d3"}, {"d5", "d4"}, {"d3", "c3"}})
      f.Move(from, to);
  f.win.opponentTicked = true;
  const std::size_t before = f.RecordLines().size();
  if (pressAgainBetweenPasses) f.win.onDoEvents = [&f] { f.game.comAuto_Click(); };
  f.game.comAuto_Click();
  f.win.onDoEvents = nullptr;
  CircleRun run;
  const auto lines = f.RecordLines();
  for (std::size_t i = before; i < lines.size(); ++i)
    run.lines.push_back(lines[i].substr(lines[i].find(':')));
  run.stoppedAt = f.st.Board;
  run.halt = f.st.Halt;
  return run;
}

// "Auto" counts from the position it began from, which is the first of its
// three; rounds by hand before it through that very position, or presses of
// "Auto" inside the running loop, change nothing of where it stops.
TEST_F(GameFixture, AutoCountsFromWhereItBegan) {
  const CircleRun fresh = RunTheCircle(*this, 0, false);
  EXPECT_EQ(fresh.halt, Standstill::Repetition);
  // d4 walks to g5, then g5-h5 and h5-g5 against d2-d3 and d3-d2: the first
  // position of that circle, at the fourth pass, comes up a third time four
  // passes later.
  ASSERT_EQ(fresh.lines.size(), 16u);
  EXPECT_EQ(fresh.lines[6], ": f5-g5");
  EXPECT_EQ(fresh.lines[14], ": h5-g5");
  EXPECT_EQ(fresh.lines[15], ": d3-d2");

  for (int rounds : {1, 2, 3}) {
    SCOPED_TRACE(rounds);
    const CircleRun afterHand = RunTheCircle(*this, rounds, false);
    EXPECT_EQ(afterHand.halt, Standstill::Repetition);
    EXPECT_EQ(afterHand.lines, fresh.lines);
    EXPECT_EQ(afterHand.stoppedAt, fresh.stoppedAt);
  }
  const CircleRun pressedAgain = RunTheCircle(*this, 0, true);
  EXPECT_EQ(pressedAgain.halt, Standstill::Repetition);
  EXPECT_EQ(pressedAgain.lines, fresh.lines);
}

// A press of "Auto" begins a new count even when it can play no more (the
// window has closed): a stop for the old count no longer stands.
TEST_F(GameFixture, AStopForAnOldCountDoesNotStand) {
  RunTheCircle(*this, 0, false);
  ASSERT_EQ(st.Halt, Standstill::Repetition);
  game.WindowClosing();
  game.comAuto_Click();
  EXPECT_EQ(st.Halt, Standstill::None);
  for (const std::string& broken : BrokenInvariants(st, win.Screen()))
    EXPECT_FALSE(broken.starts_with(rule::kStandstill)) << broken;
}

// Game 12826 of the simulator's seed 2 goes round a real circle under "Auto"
// (White g5-h5 and back, Black likewise between d2 and d3) and stops, with the
// computer playing Black or not, where it always has.
TEST_F(GameFixture, ARealCircleUnderAutoStillStops) {
  for (bool opponent : {true, false}) {
    SCOPED_TRACE(opponent);
    GameRandom stream(GameSeed(2, 12826));
    rng.script.clear();
    for (int i = 0; i < 20'000; ++i) rng.script.push_back(stream.Next());
    win.opponentTicked = opponent;
    game.Form_Load();
    game.comAuto_Click();
    EXPECT_FALSE(rng.script.empty());  // the game's own stream to the end
    EXPECT_EQ(st.Halt, Standstill::Repetition);
    EXPECT_FALSE(st.GameOver);
    EXPECT_EQ(st.WhitesMoves, 40);
    EXPECT_EQ(st.BlacksMoves, 40);
    const auto lines = RecordLines();
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[78], " Whites 40: h5-g5");
    EXPECT_EQ(lines[79], " Blacks 40: d3-d2");
  }
}

TEST_F(GameFixture, RestartInsideAutoGoesOnWithTheNewGame) {
  game.Form_Load();
  rng.afterScript = 0.6;
  int passes = 0;
  bool restarted = false;
  win.onDoEvents = [&] {
    if (++passes == 5) {
      win.answers = {false};
      game.comNewGame_Click();  // answered No: nothing changes
      EXPECT_GT(st.WhitesMoves, 0);
      win.answers = {true};
      game.comNewGame_Click();  // Yes: a new game, which "Auto" plays on
      restarted = true;
      EXPECT_EQ(st.WhitesMoves, 0);
      EXPECT_EQ(win.record, "");
    }
  };
  game.comAuto_Click();
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(st.GameOver);
  EXPECT_EQ(win.questions.size(), 2u);
  const auto lines = RecordLines();
  ASSERT_EQ(static_cast<int>(lines.size()), st.WhitesMoves + st.BlacksMoves + 2);
  EXPECT_TRUE(lines[0].starts_with(" Whites 1: ")) << lines[0];  // the new game's first move
}

// Asked after the first pass (White's move and Black's answer) and answered
// No, the restart question leaves the game to the loop, which plays it on.
TEST_F(GameFixture, RestartAnsweredNoInsideAutoPlaysTheSameGameOn) {
  game.Form_Load();
  rng.afterScript = 0.6;
  std::string recordAtQuestion;
  win.onDoEvents = [&] {
    if (!win.questions.empty()) return;
    recordAtQuestion = win.record;
    win.answers = {false};
    game.comNewGame_Click();
  };
  game.comAuto_Click();
  ASSERT_EQ(win.questions.size(), 1u);
  const auto linesAtQuestion = kelvora::RecordLines(recordAtQuestion);
  ASSERT_EQ(linesAtQuestion.size(), 2u) << recordAtQuestion;
  EXPECT_TRUE(linesAtQuestion[0].starts_with(" Whites 1: ")) << linesAtQuestion[0];
  EXPECT_TRUE(linesAtQuestion[1].starts_with(" Blacks 1: ")) << linesAtQuestion[1];
  EXPECT_TRUE(st.GameOver);
  EXPECT_TRUE(win.record.starts_with(recordAtQuestion));
  EXPECT_EQ(static_cast<int>(RecordLines().size()), st.WhitesMoves + st.BlacksMoves + 2);
}

TEST_F(GameFixture, EventsBetweenPassesOfAuto) {
  game.Form_Load();
  win.opponentTicked = false;
  rng.afterScript = 0.6;
  int passes = 0;
  win.onDoEvents = [&] {
    ++passes;
    if (passes == 1) {
      game.comAuto_Click();  // a second press: the running loop plays on
      EXPECT_FALSE(st.GameOver);
    }
    if (passes == 2) {
      // White to move again: the player picks a piece; the next pass drops it.
      ASSERT_TRUE(st.WhitesTurn);
      Click("a3");
      EXPECT_TRUE(st.PieceTaken);
      EXPECT_EQ(win.pictures[9], "white-selected");
    }
    if (passes == 3) {
      EXPECT_FALSE(st.PieceTaken);
      EXPECT_EQ(win.pictures[9], "white");
      EXPECT_EQ(win.SelectedPictures(), 0);
      game.comHint_Click();  // Black to move: beeps
    }
    if (passes == 6) win.opponentTicked = true;  // from now on two moves a pass
  };
  game.comAuto_Click();
  EXPECT_TRUE(st.GameOver);
  EXPECT_EQ(st.AutoDepth, 0);
  EXPECT_EQ(win.beeps, 2);  // Hint's, and the end of the game
}

TEST_F(GameFixture, ClosingTheWindowEndsAutoAtOnce) {
  game.Form_Load();
  int passes = 0;
  win.onDoEvents = [&] {
    if (++passes == 3) game.WindowClosing();
  };
  game.comAuto_Click();
  EXPECT_EQ(passes, 3);
  EXPECT_FALSE(st.GameOver);
  const auto record = win.record;
  game.comHint_Click();
  game.comAuto_Click();
  Click("a3");
  game.comNewGame_Click();
  EXPECT_EQ(win.record, record);
  EXPECT_TRUE(win.questions.empty());
}

// A person's game against the computer: clicks, a refused move, a hint, then
// "Auto" to the end.
TEST_F(GameFixture, WholeGameThroughTheHandlers) {
  game.Form_Load();
  rng.afterScript = 0.2;
  Click("d2");
  EXPECT_EQ(win.pictures[8], "white-selected");
  Click("h4");  // out of reach: a beep, still selected
  EXPECT_EQ(win.beeps, 1);
  EXPECT_TRUE(st.PieceTaken);
  Click("d4");
  EXPECT_EQ(win.pictures[8], "white");
  const auto opening = RecordLines();
  ASSERT_EQ(opening.size(), 2u) << win.record;
  EXPECT_EQ(opening[0], " Whites 1: d2-d4");
  EXPECT_TRUE(opening[1].starts_with(" Blacks 1: ")) << opening[1];  // the computer's answer
  EXPECT_EQ(win.whiteCaption, "White: 2%      ( 1 moves )");
  EXPECT_TRUE(win.blackCaption.ends_with("( 1 moves )")) << win.blackCaption;
  game.comHint_Click();
  EXPECT_EQ(st.WhitesMoves, 2);
  EXPECT_EQ(st.BlacksMoves, 2);
  game.comAuto_Click();
  ASSERT_TRUE(st.GameOver);
  // A reader of the record finds a finished game whose result line is what
  // its moves give, and the game's Board at its end.
  const std::string& r = win.record;
  const GameReport audit = AuditGame(st, r, false);
  EXPECT_EQ(audit.ending, Ending::Finished) << audit.problem;
  const int w = st.WhitesMoves, b = st.BlacksMoves;
  EXPECT_EQ(win.whiteCaption, "White: 100%      ( " + std::to_string(w) + " moves )");
  EXPECT_EQ(win.blackCaption, "Black: 100%      ( " + std::to_string(b) + " moves )");
  EXPECT_EQ(win.caret, r.size());
  Click("a1");
  ASSERT_FALSE(win.messages.empty()) << "a click after the end showed no message";
  EXPECT_EQ(win.messages.back(), texts::kGameOverClickRestart);
  game.comNewGame_Click();  // over: no question
  EXPECT_TRUE(win.questions.empty());
  EXPECT_EQ(st.Board, StartPosition());
}

}  // namespace
}  // namespace kelvora
