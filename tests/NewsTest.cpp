// What the game tells its window of what happened: the picks and their
// putting down, every move with its mover, every refusal, a new game,
// "Auto" and the end. A listener hears no more than this, so each row is
// what a player who cannot see the board learns from one action.
//
// A row that ends in '*' holds only the start of that news: the computer's
// own choices are pinned elsewhere (PlaySignatureTest and the rating tests).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checks/NewsText.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

struct NewsFixture : GameFixture {
  NewsFixture() { game.Form_Load(); }

  // White needs e5-e6 and Black d4-d3 to finish; both played by hand.
  void NearTheEnd() {
    Position p{};
    const char* const whiteHome[] = {"f6", "g6", "h6", "e7", "f7", "g7", "h7", "e8", "f8", "g8", "h8"};
    const char* const blackHome[] = {"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2", "a3", "b3", "c3"};
    for (int i = 0; i < 11; ++i) {
      At(p, whiteHome[i]) = static_cast<Cell>(1 + i);
      At(p, blackHome[i]) = static_cast<Cell>(kFirstBlackPiece + i);
    }
    At(p, "e5") = 12;
    At(p, "d4") = kLastPiece;
    StartFrom(p, true, 30, 29);
    win.opponentTicked = false;
  }
  void PlayToTheEnd() {
    NearTheEnd();
    Move("e5", "e6");
    Move("d4", "d3");
  }
};

// A fresh game for each row of a table.
struct FreshGame final : NewsFixture {
  void TestBody() override {}
};

// `expected` row by row; a row ending in '*' matches any news that starts with the rest.
void ExpectNews(const std::vector<News>& news, const std::vector<std::string>& expected) {
  const std::vector<std::string> told = Described(news);
  ASSERT_EQ(told.size(), expected.size()) << ::testing::PrintToString(told);
  for (std::size_t i = 0; i < told.size(); ++i) {
    const std::string& want = expected[i];
    if (!want.empty() && want.back() == '*')
      EXPECT_TRUE(told[i].starts_with(want.substr(0, want.size() - 1))) << i << ": " << told[i];
    else
      EXPECT_EQ(told[i], want) << i;
  }
}

TEST_F(NewsFixture, EachActionTellsWhatHappened) {
  struct Row {
    const char* action;
    std::function<void(NewsFixture&)> setUp;  // before the news is cleared
    std::function<void(NewsFixture&)> act;
    std::vector<std::string> news;
  };
  const auto none = [](NewsFixture&) {};
  const auto byHand = [](NewsFixture& f) { f.win.opponentTicked = false; };
  const Row rows[] = {
      {"a pick", none, [](NewsFixture& f) { f.Click("d2"); }, {"picked d2"}},
      {"a pick moved to another piece",
       none,
       [](NewsFixture& f) {
         f.Click("d2");
         f.Click("c3");
       },
       {"picked d2", "picked c3"}},
      {"a move by hand, and the computer's answer",
       none,
       [](NewsFixture& f) { f.Move("d2", "d4"); },
       {"picked d2", "player moved Whites 1: d2-d4", "computer moved Blacks 1: *"}},
      {"a Black pick when both sides are moved by hand",
       byHand,
       [](NewsFixture& f) {
         f.Move("d2", "d4");
         f.Click("e6");
       },
       {"picked d2", "player moved Whites 1: d2-d4", "picked e6"}},
      {"a pick put down by Hint",
       none,
       [](NewsFixture& f) {
         f.Click("d2");
         f.game.comHint_Click();
       },
       {"picked d2", "put down d2", "Hint moved Whites 1: *", "computer moved Blacks 1: *"}},
      {"a pick put down by a new game",
       none,
       [](NewsFixture& f) {
         f.Click("d2");
         f.game.comNewGame_Click();
       },
       {"picked d2", "put down d2", "new game"}},
      {"a restart answered No",
       none,
       [](NewsFixture& f) {
         f.Move("d2", "d4");
         f.win.news.clear();
         f.Click("c3");
         f.win.answers = {false};
         f.game.comNewGame_Click();
       },
       {"picked c3"}},
      {"a cell the pick cannot reach",
       none,
       [](NewsFixture& f) {
         f.Click("d2");
         f.Click("h4");
       },
       {"picked d2", "refused Unreachable d2-h4"}},
      {"a Black piece while the computer plays Black",
       none,
       [](NewsFixture& f) { f.Click("e6"); },
       {"refused BlackIsComputers"}},
      {"the other side's piece", byHand, [](NewsFixture& f) { f.Click("e6"); }, {"refused NotYourTurn"}},
      {"Hint on Black's move",
       byHand,
       [](NewsFixture& f) {
         f.Move("d2", "d4");
         f.win.news.clear();
         f.game.comHint_Click();
       },
       {"refused HintNotWhitesTurn"}},
      {"the last two moves",
       [](NewsFixture& f) { f.NearTheEnd(); },
       [](NewsFixture& f) {
         f.Move("e5", "e6");
         f.Move("d4", "d3");
       },
       {"picked e5", "player moved Whites 31: e5-e6", "picked d4", "player moved Blacks 30: d4-d3",
        "ended: Blacks won by 1!"}},
      {"a click after the end",
       [](NewsFixture& f) { f.PlayToTheEnd(); },
       [](NewsFixture& f) { f.Click("e6"); },
       {"refused GameIsOver"}},
      {"Hint after the end",
       [](NewsFixture& f) { f.PlayToTheEnd(); },
       [](NewsFixture& f) { f.game.comHint_Click(); },
       {"refused HintAfterTheEnd"}},
      {"Auto after the end plays nothing",
       [](NewsFixture& f) { f.PlayToTheEnd(); },
       [](NewsFixture& f) { f.game.comAuto_Click(); },
       {}},
      {"a new game after the end",
       [](NewsFixture& f) { f.PlayToTheEnd(); },
       [](NewsFixture& f) { f.game.comNewGame_Click(); },
       {"new game"}},
      {"the computer without a move",
       none,
       [](NewsFixture& f) {
         Position p = FromPicture(testing::kBlackWalledIn);
         std::swap(At(p, "h7"), At(p, "h8"));
         f.StartFrom(p, true, 10, 10);
         f.win.news.clear();
         f.Move("h8", "h7");  // shuts Black in
       },
       {"picked h8", "player moved Whites 11: h8-h7", "halted (no legal move)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    FreshGame f;
    row.setUp(f);
    f.win.news.clear();
    row.act(f);
    ExpectNews(f.win.news, row.news);
  }
}

// "Auto" tells its start, its moves as its own, and its end after the result.
TEST_F(NewsFixture, AutoTellsItsStartItsMovesAndItsEnd) {
  for (bool opponent : {true, false}) {
    SCOPED_TRACE(opponent);
    FreshGame f;
    f.win.opponentTicked = opponent;
    f.Click("d2");
    f.win.news.clear();
    f.game.comAuto_Click();
    ASSERT_TRUE(f.st.GameOver);
    const auto told = Described(f.win.news);
    ASSERT_GE(told.size(), 4u);
    EXPECT_EQ(told[0], "Auto started");
    EXPECT_EQ(told[1], "put down d2");
    EXPECT_TRUE(told[told.size() - 2].starts_with("ended:")) << told[told.size() - 2];
    EXPECT_EQ(told.back(), "Auto ended");
    long moves = 0;
    for (const News& n : f.win.news)
      if (n.kind == NewsKind::Moved) {
        ++moves;
        EXPECT_EQ(n.mover, Mover::Auto) << Described(n);
      }
    EXPECT_EQ(moves, f.st.WhitesMoves + f.st.BlacksMoves);
  }
}

TEST_F(NewsFixture, AutoThatGoesRoundInCirclesTellsWhyItStopped) {
  StartFrom(FromPicture(testing::kCircle), true, 20, 20);
  win.news.clear();
  game.comAuto_Click();
  ASSERT_EQ(st.Halt, Standstill::Repetition);
  const auto told = Described(win.news);
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told.front(), "Auto started");
  EXPECT_EQ(told[told.size() - 2], "halted (repetition)");
  EXPECT_EQ(told.back(), "Auto ended (repetition)");
}

// A restart inside "Auto" is a new game that the same "Auto" plays on: one
// start and one end.
TEST_F(NewsFixture, ARestartInsideAutoIsANewGameOfTheSameAuto) {
  int passes = 0;
  win.onDoEvents = [&] {
    if (++passes == 3) game.comNewGame_Click();
  };
  win.news.clear();
  game.comAuto_Click();
  std::vector<std::string> frame;
  for (const std::string& line : Described(win.news))
    if (!line.starts_with("Auto moved")) frame.push_back(line);
  ASSERT_EQ(frame.size(), 4u) << ::testing::PrintToString(frame);
  EXPECT_EQ(frame[0], "Auto started");
  EXPECT_EQ(frame[1], "new game");
  EXPECT_TRUE(frame[2].starts_with("ended:")) << frame[2];
  EXPECT_EQ(frame[3], "Auto ended");
}

}  // namespace
}  // namespace kelvora
