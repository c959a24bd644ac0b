// While a message box or the restart question is open, every handler of the
// game drops what reaches it (a box's own event loop may still deliver a
// screen reader's actions); once it has closed, they act again.

#include <gtest/gtest.h>

#include <functional>

#include "game/Texts.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

struct Held {
  const char* name;
  std::function<void(GameFixture&)> act;
};

const Held kHeld[] = {
    {"a click on a black piece", [](GameFixture& f) { f.Click("h8"); }},
    {"a click on a white piece", [](GameFixture& f) { f.Click("d2"); }},
    {"a press alone", [](GameFixture& f) { f.game.imgBrd_MouseDown(1, 0, 100, 100); }},
    {"a release alone where the last press was",
     [](GameFixture& f) {
       f.game.imgBrd_MouseUp(1, 0, (f.st.CellX - 1) * 600 + 300, (8 - f.st.CellY) * 600 + 300);
     }},
    {"a move", [](GameFixture& f) { f.Move("d3", "d4"); }},
    {"Hint", [](GameFixture& f) { f.game.comHint_Click(); }},
    {"Auto", [](GameFixture& f) { f.game.comAuto_Click(); }},
    {"Restart game", [](GameFixture& f) { f.game.comNewGame_Click(); }},
};

// How the box was opened.
struct Opener {
  const char* name;
  std::function<void(GameFixture&)> open;
  const char* text;
};

const Opener kOpeners[] = {
    {"the message on a black piece", [](GameFixture& f) { f.Click("e6"); }, texts::kOnlyComputerMovesBlack},
    {"the restart question", [](GameFixture& f) { f.game.comNewGame_Click(); }, texts::kNewGameQuestion},
};

struct BoxFixture : GameFixture {
  void TestBody() override {}
};

// A running game, with Black's answer and a selection, and a box opened on it;
// `whileOpen` runs inside the box.
void OpenOnARunningGame(BoxFixture& f, const Opener& opener, const std::function<void()>& whileOpen) {
  f.game.Form_Load();
  f.Move("c3", "c4");
  f.Click("c2");
  f.win.answers = {false};  // the restart question: No
  int opened = 0;
  f.win.whileBoxOpen = [&] {
    EXPECT_TRUE(f.st.BoxOpen);
    if (opened++ == 0 && whileOpen) whileOpen();
  };
  opener.open(f);
  f.win.whileBoxOpen = nullptr;
  EXPECT_EQ(opened, 1) << "a second box opened";
  EXPECT_FALSE(f.st.BoxOpen);
}

TEST(MessageBoxes, HoldOffEveryHandlerWhileOpen) {
  for (const Opener& opener : kOpeners) {
    BoxFixture untouched;
    OpenOnARunningGame(untouched, opener, nullptr);
    for (const Held& held : kHeld) {
      SCOPED_TRACE(std::string(opener.name) + ", then " + held.name);
      BoxFixture f;
      OpenOnARunningGame(f, opener, [&] { held.act(f); });

      // As if nothing had been done while the box was open.
      EXPECT_EQ(f.win.calls, untouched.win.calls);
      EXPECT_EQ(f.win.record, untouched.win.record);
      EXPECT_EQ(f.win.pictures, untouched.win.pictures);
      EXPECT_EQ(f.win.pictureCopies, untouched.win.pictureCopies);
      EXPECT_EQ(f.st.Board, untouched.st.Board);
      EXPECT_EQ(f.st.CellX, untouched.st.CellX);
      EXPECT_EQ(f.st.CellY, untouched.st.CellY);
      EXPECT_EQ(f.st.PieceTaken, untouched.st.PieceTaken);
      EXPECT_EQ(f.st.PieceNo, untouched.st.PieceNo);
      EXPECT_EQ(f.st.WhitesMoves, untouched.st.WhitesMoves);
      EXPECT_EQ(f.st.AutoDepth, 0);
      EXPECT_EQ(f.rng.draws, untouched.rng.draws);

      // Closed, the box holds nothing back any more.
      held.act(f);
      f.Move("d3", "d4");
      EXPECT_TRUE(f.win.record != untouched.win.record || f.win.calls != untouched.win.calls);
    }
  }
}

// Inside "Auto" the restart question holds the loop below it; Yes starts the
// new game at once, and the loop plays it.
TEST_F(GameFixture, TheQuestionInsideAutoHoldsItsLoop) {
  game.Form_Load();
  rng.afterScript = 0.6;
  bool asked = false;
  win.onDoEvents = [&] {
    if (asked) return;
    asked = true;
    win.whileBoxOpen = [&] {
      const int moves = st.WhitesMoves + st.BlacksMoves;
      game.comAuto_Click();
      game.comHint_Click();
      EXPECT_EQ(st.WhitesMoves + st.BlacksMoves, moves);
    };
    game.comNewGame_Click();
    win.whileBoxOpen = nullptr;
    EXPECT_EQ(win.record, "");  // the new game, at once
    EXPECT_EQ(st.WhitesMoves, 0);
  };
  game.comAuto_Click();
  EXPECT_TRUE(asked);
  ASSERT_EQ(win.questions.size(), 1u);
  EXPECT_TRUE(st.GameOver);
  EXPECT_EQ(st.AutoDepth, 0);
  EXPECT_EQ(RecordLines().size(), static_cast<std::size_t>(st.WhitesMoves + st.BlacksMoves + 2));
}

}  // namespace
}  // namespace kelvora
