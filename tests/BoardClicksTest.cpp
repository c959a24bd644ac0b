// Clicks on the board: selections, moves, refusals and their messages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Texts.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

struct ClicksFixture : GameFixture {
  ClicksFixture() { game.Form_Load(); }
  void Press(double x, double y, int button = 1) { game.imgBrd_MouseDown(button, 0, x, y); }
  void Release(double x, double y, int button = 1) { game.imgBrd_MouseUp(button, 0, x, y); }
  // Nothing at all happened since `before`.
  void ExpectNoReaction(const GameState& before) {
    EXPECT_EQ(st.Board, before.Board);
    EXPECT_EQ(st.PieceTaken, before.PieceTaken);
    EXPECT_EQ(st.WhitesTurn, before.WhitesTurn);
    EXPECT_TRUE(win.calls.empty());
    EXPECT_EQ(win.record, "");
  }
};

TEST_F(ClicksFixture, CellUnderTheMouse) {
  struct {
    double x, y;
    int file, rank;
  } const rows[] = {
      {1500, 3300, 3, 3},  // the centre of the piece image on c3
      {0, 0, 1, 8},       {4799.9, 4799.9, 8, 1}, {4800, 2000, 9, 5}, {-0.1, 2000, 0, 5},
      {2000, -1, 4, 9},   {2000, 4800, 4, 0},     {-600, -600, 0, 9}, {-600.5, 5400.5, -1, -1},
  };
  for (auto r : rows) {
    game.imgBrd_MouseDown(1, 0, r.x, r.y);
    EXPECT_EQ(st.CellX, r.file) << r.x;
    EXPECT_EQ(st.CellY, r.rank) << r.y;
  }
  // Far off, infinite or not a number: off the board, but read as a cell
  // at most a thousand off, so that nothing reckoned with it overflows.
  const double inf = std::numeric_limits<double>::infinity();
  for (const double t : {std::nan(""), inf, -inf, 1e300, -1e300}) {
    game.imgBrd_MouseDown(1, 0, t, t);
    EXPECT_FALSE(OnBoard(st.CellX, st.CellY)) << t;
    for (const int c : {st.CellX, st.CellY}) {
      EXPECT_GE(c, -1000) << t;
      EXPECT_LE(c, 1008) << t;
    }
  }
}

TEST_F(ClicksFixture, ClicksThatDoNothing) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct {
    const char* name;
    double px, py, rx, ry;
  } const rows[] = {
      {"press d2, release d3 (no dragging)", 1800, 3900, 1800, 3300},
      {"press and release right of the board", 5000, 3900, 5000, 3900},
      {"press and release above the board", 1800, -300, 1800, -300},
      {"left of and below the board", -10, 4900, -10, 4900},
      {"empty cell, nothing selected", 1800, 2100, 1800, 2100},
      {"far away", 1e300, -1e300, 1e300, -1e300},
      {"infinite", inf, -inf, inf, -inf},
      {"not a number", nan, nan, nan, nan},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const GameState before = st;
    Press(r.px, r.py);
    Release(r.rx, r.ry);
    ExpectNoReaction(before);
  }
}

TEST_F(ClicksFixture, SelectingSwitchingAndReselecting) {
  Click("d2");
  EXPECT_TRUE(st.PieceTaken);
  EXPECT_EQ(st.PieceNo, 8);
  EXPECT_EQ(st.FromX, 4);
  EXPECT_EQ(st.FromY, 2);
  EXPECT_EQ(win.pictures[8], "white-selected");
  EXPECT_TRUE(win.calls.empty());
  Click("a3");  // switches: d2 restored from piece 1's picture
  EXPECT_EQ(win.pictures[8], "white");
  EXPECT_EQ(win.pictures[9], "white-selected");
  Click("a3");  // the same piece again: stays selected
  EXPECT_EQ(st.PieceNo, 9);
  EXPECT_EQ(win.SelectedPictures(), 1);
  EXPECT_TRUE(win.calls.empty());
  for (Cell c : st.Board.cells) EXPECT_GE(c, 0);  // nothing computed at selection
}

TEST_F(ClicksFixture, RestoreTakesTheNormalPictureFromAnotherPieceOfTheColour) {
  win.opponentTicked = false;
  struct {
    const char* cell;
    int piece, restoredFrom;
  } const rows[] = {{"a1", 1, 2}, {"b1", 2, 1}, {"d3", 12, 1}};
  for (auto r : rows) {
    Click(r.cell);
    win.pictureCopies.clear();
    Click("d2");  // switch away: r.piece is restored, d2 selected
    ASSERT_GE(win.pictureCopies.size(), 2u);
    EXPECT_EQ(win.pictureCopies[0], std::make_pair(r.piece, r.restoredFrom));
    EXPECT_EQ(win.pictureCopies[1], std::make_pair(8, 0));
  }
  Move("d2", "d4");  // Black's turn, moved by hand
  struct {
    const char* cell;
    int piece, restoredFrom;
  } const black[] = {{"e6", 13, 14}, {"f6", 14, 13}, {"h8", 24, 13}};
  for (auto r : black) {
    Click(r.cell);
    EXPECT_EQ(win.pictures[r.piece], "black-selected");
    win.pictureCopies.clear();
    Click("e7");
    EXPECT_EQ(win.pictureCopies.at(0), std::make_pair(r.piece, r.restoredFrom));
    EXPECT_EQ(win.pictureCopies.at(1), std::make_pair(17, kBlackSelectedImage));
  }
}

TEST_F(ClicksFixture, RefusalsAndTheirMessages) {
  Click("d2");
  // Against the computer, any Black piece: message, no beep, selection kept.
  Click("e6");
  EXPECT_EQ(win.calls, (std::vector<std::string>{"message:Only your computer can move black draughts !"}));
  EXPECT_EQ(win.pictures[8], "white-selected");
  EXPECT_TRUE(st.PieceTaken);
  // An empty cell out of reach: a beep, still selected; then a reachable one.
  win.calls.clear();
  Click("h4");
  EXPECT_EQ(win.calls, (std::vector<std::string>{"beep"}));
  EXPECT_EQ(st.PieceNo, 8);
  for (Cell c : st.Board.cells) EXPECT_GE(c, 0);
  Click("d4");
  EXPECT_EQ(st.Board(4, 4), 8);

  // By hand: the side not to move is refused with a beep and a message.
  win.opponentTicked = false;
  game.Form_Load();
  win.calls.clear();
  Click("e6");
  EXPECT_EQ(win.calls,
            (std::vector<std::string>{"beep", "message:It is not your turn or it is not your draught !"}));
  Move("d3", "d4");
  win.calls.clear();
  Click("a1");
  EXPECT_EQ(win.calls,
            (std::vector<std::string>{"beep", "message:It is not your turn or it is not your draught !"}));
  Move("e6", "e5");  // Black played by clicks on Black's turn
  EXPECT_EQ(win.record, " Whites 1: d3-d4\r\n Blacks 1: e6-e5\r\n");
}

TEST_F(ClicksFixture, AnyMouseButtonWorks) {
  for (int button : {2, 4}) {
    game.Form_Load();
    Click("d2", button);
    Click("d4", button);
    EXPECT_EQ(st.Board(4, 4), 8) << button;
  }
}

TEST_F(ClicksFixture, GameOverAnswersEveryClick) {
  st.GameOver = true;
  const GameState before = st;
  for (const char* cell : {"a1", "e6", "d5"}) {
    Click(cell);
    ASSERT_FALSE(win.messages.empty()) << "a click on " << cell << " after the end showed no message";
    EXPECT_EQ(win.messages.back(), texts::kGameOverClickRestart);
  }
  Press(-1000, -1000);
  Release(-1000, -1000);  // even off the board
  EXPECT_EQ(win.messages.size(), 4u);
  EXPECT_EQ(st.Board, before.Board);
  EXPECT_EQ(win.beeps, 0);
}

TEST_F(ClicksFixture, PressBeforeAComputerMoveReleasedAfterIsIgnored) {
  Press(1800, 3900);  // d2
  game.comHint_Click();
  const GameState before = st;
  const auto record = win.record;
  Release(1800, 3900);
  EXPECT_FALSE(st.PieceTaken);
  EXPECT_EQ(win.record, record);
  EXPECT_EQ(st.Board, before.Board);
}

TEST_F(ClicksFixture, NoSelectionOutlivesAComputerMoveOrANewGame) {
  Click("d2");
  game.comHint_Click();  // the computer moves: the pick is put down
  EXPECT_FALSE(st.PieceTaken);
  EXPECT_EQ(win.SelectedPictures(), 0);
  Click("c2");
  EXPECT_EQ(win.SelectedPictures(), 1);
  win.answers = {true};
  game.comNewGame_Click();
  EXPECT_FALSE(st.PieceTaken);
  EXPECT_EQ(win.SelectedPictures(), 0);
  Click("c3");  // and a click in the new game starts from nothing selected
  Click("c4");
  EXPECT_EQ(st.Board(3, 4), 11);
}

}  // namespace
}  // namespace kelvora
