// "Hint" and "Auto": the computer playing White, or both sides, and what may
// happen between the passes of "Auto".

#include <gtest/gtest.h>

#include "game/Texts.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

TEST_F(GameFixture, HintPlaysTheOpeningJumpAndBlackAnswers) {
  game.Form_Load();
  rng.afterScript = 0.3;
  game.comHint_Click();
  EXPECT_EQ(RecordLines().at(0), " Whites 1: d2-d4");
  EXPECT_EQ(RecordLines().at(1), " Blacks 1: e7-e5");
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
  EXPECT_EQ(RecordLines().at(0), " Whites 1: d2-d4");  // the new game's first move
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
  EXPECT_EQ(win.record, " Whites 1: d2-d4\r\n Blacks 1: e7-e5\r\n");
  EXPECT_EQ(win.whiteCaption, "White: 2%      ( 1 moves )");
  EXPECT_EQ(win.blackCaption, "Black: 2%      ( 1 moves )");
  game.comHint_Click();
  EXPECT_EQ(st.WhitesMoves, 2);
  EXPECT_EQ(st.BlacksMoves, 2);
  game.comAuto_Click();
  ASSERT_TRUE(st.GameOver);
  const std::string& r = win.record;
  const std::string result = r.substr(r.rfind("\r\n") + 2);
  const int w = st.WhitesMoves, b = st.BlacksMoves;
  EXPECT_EQ(result, w < b   ? " Whites won by " + std::to_string(b - w) + "!"
                    : w > b ? " Blacks won by " + std::to_string(w - b) + "!"
                            : " Draw game at " + std::to_string(b) + "!");
  EXPECT_EQ(win.whiteCaption, "White: 100%      ( " + std::to_string(w) + " moves )");
  EXPECT_EQ(win.blackCaption, "Black: 100%      ( " + std::to_string(b) + " moves )");
  EXPECT_EQ(win.caret, r.size());
  Click("a1");
  EXPECT_EQ(win.messages.back(), texts::kGameOverClickRestart);
  game.comNewGame_Click();  // over: no question
  EXPECT_TRUE(win.questions.empty());
  EXPECT_EQ(st.Board, StartPosition());
}

}  // namespace
}  // namespace kelvora
