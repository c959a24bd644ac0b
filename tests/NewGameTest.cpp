// A new game: the start position, the start values, what the window is asked,
// and the restart question.

#include <gtest/gtest.h>

#include <array>

#include "game/Texts.h"
#include "game/Twips.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

// Runs the game's load and restart handlers against a fake window, clock and random source, then
// compares state and window with what a new game must show. ExpectFreshGame is the common
// yardstick, applied after loading and after a restart from a changed game, where any value left
// over shows up. Two tests need no running game: one checks the arithmetic between cells and
// twips, the other the random source.
struct NewGameFixture : testing::GameFixture {};

void ExpectFreshGame(const GameState& st, const FakeWindow& win) {
  EXPECT_EQ(st.Board, StartPosition());
  EXPECT_TRUE(st.WhitesTurn);
  EXPECT_FALSE(st.GameOver);
  EXPECT_FALSE(st.PieceTaken);
  EXPECT_FALSE(st.WhitesFinished);
  EXPECT_FALSE(st.BlacksFinished);
  EXPECT_EQ(st.WhitesProgress, 0);
  EXPECT_EQ(st.BlacksProgress, 0);
  EXPECT_EQ(st.WhitesMoves, 0);
  EXPECT_EQ(st.BlacksMoves, 0);
  EXPECT_EQ(st.WeightBase, 1.45);
  EXPECT_EQ(win.whiteCaption, "White: 0%      ( 0 moves )");
  EXPECT_EQ(win.blackCaption, "Black: 0%      ( 0 moves )");
  EXPECT_EQ(win.record, "");
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      // A cell's value is the piece number and also the index of its image; 0 is an empty cell and
      // has none. Piece 12 on d3, for instance, must have its image at left 2325, top 3525.
      const int n = st.Board(x, y);
      if (n > 0) {
        EXPECT_EQ(win.images[n], (ImagePosition{twips::PieceLeft(x), twips::PieceTop(y)})) << n;
      }
    }
}

TEST_F(NewGameFixture, StartPositionAndValues) {
  game.Form_Load();
  ExpectFreshGame(st, win);
  // Written out as plain numbers, so that StartPosition, which the check above trusts, is tested
  // too. Numbers run from left to right and then up a rank: a1 to d3 hold 1 to 12, e6 to h8 hold
  // 13 to 24. The four zeros lie outside both blocks.
  struct {
    const char* cell;
    int value;
  } const cells[] = {{"a1", 1},  {"d1", 4},  {"a2", 5}, {"d3", 12}, {"e6", 13}, {"h6", 16},
                     {"e8", 21}, {"h8", 24}, {"e1", 0}, {"d4", 0},  {"h5", 0},  {"a8", 0}};
  for (auto c : cells) EXPECT_EQ(At(st.Board, c.cell), c.value) << c.cell;
  // Pieces placed in number order; the selected pictures never moved.
  ASSERT_EQ(win.moves.size(), 24u);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(win.moves[n - 1].first, n);
  EXPECT_EQ(win.images[1], (ImagePosition{525, 4725}));
  EXPECT_EQ(win.images[kWhiteSelectedImage], (ImagePosition{}));
  EXPECT_EQ(win.images[kBlackSelectedImage], (ImagePosition{}));
}

TEST_F(NewGameFixture, ImagePositionRule) {
  struct {
    // Left grows by 600 a file from 525, while top shrinks by 600 a rank, since rank 8 is drawn
    // uppermost. For file 3, rank 5 that gives 525 + 2 * 600 = 1725 and 525 + 3 * 600 = 2325.
    int x, y, left, top;
  } const rows[] = {{1, 1, 525, 4725}, {8, 8, 4725, 525}, {3, 5, 1725, 2325}, {5, 6, 2925, 1725}};
  for (auto r : rows) {
    EXPECT_EQ(twips::PieceLeft(r.x), r.left);
    EXPECT_EQ(twips::PieceTop(r.y), r.top);
  }
  // A press anywhere on a piece's image, in twips of the board picture, is a
  // press on the piece's cell.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      SCOPED_TRACE(CellName(x, y));
      // Images are placed from the window's corner but presses are measured from the board
      // picture's, so the board's own offset comes off first.
      const int left = twips::PieceLeft(x) - twips::kBoardLeft, top = twips::PieceTop(y) - twips::kBoardTop;
      // The first and last twip each way give the image's four corners; if these fall in the cell,
      // so does everything between them.
      for (const int dx : {0, twips::kPieceSize - 1})
        for (const int dy : {0, twips::kPieceSize - 1}) {
          EXPECT_EQ(twips::FileAt(left + dx), x);
          EXPECT_EQ(twips::RankAt(top + dy), y);
        }
    }
}

TEST_F(NewGameFixture, ReseedsFromTheClockEveryGame) {
  clock.now = 3600.5;
  game.Form_Load();
  clock.now = 7200.25;
  // A finished game restarts without the question, so no answer has to be prepared.
  st.GameOver = true;
  game.comNewGame_Click();
  ASSERT_EQ(rng.seeds.size(), 2u);
  // Both times have fractions that a float holds exactly, so plain equality works and a seed cut
  // to whole seconds would fail.
  EXPECT_EQ(rng.seeds[0], 3600.5f);
  EXPECT_EQ(rng.seeds[1], 7200.25f);
}

// The window's random source: uniform on [0, 1), the whole of it, and the
// same stream for the same seed.
TEST(TwisterRandom, DrawsUniformlyFromZeroToOne) {
  TwisterRandom a, b;
  a.SeedExactly(12345);
  b.SeedExactly(12345);
  constexpr int kDraws = 100'000;
  std::array<int, 10> tenths{};
  for (int i = 0; i < kDraws; ++i) {
    const double r = a.Next();
    ASSERT_EQ(r, b.Next());
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    // The two range checks above keep the index within 0 to 9; a draw of 0.37 counts in tenth 3.
    ++tenths[static_cast<int>(r * 10)];
  }
  // Each tenth may be off by 1000 from 10000, about ten standard deviations, and the fixed seed
  // makes every run count the same.
  for (int t = 0; t < 10; ++t) EXPECT_NEAR(tenths[t], kDraws / 10, kDraws / 100) << "tenth " << t;
}

TEST_F(NewGameFixture, RestartQuestion) {
  struct Row {
    const char* name;
    bool gameOver;
    bool answer;
    bool asked;
    bool restarted;
  } const rows[] = {
      {"running, Yes", false, true, true, true},
      {"running, No", false, false, true, false},
      {"over, no question", true, false, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row has its own state, window and random source, so questions and records are not mixed
    // between rows; only the clock is the fixture's.
    GameState s;
    FakeWindow w;
    ScriptedRandom random;
    Game g(s, w, clock, random);
    g.Form_Load();
    // Some play: d3-d4 on the Board, a record line, a label.
    s.Board(4, 3) = 0;
    s.Board(4, 4) = 12;
    s.WhitesTurn = false;
    s.WhitesMoves = 1;
    s.GameOver = r.gameOver;
    w.record = " Whites 1: d3-d4\r\n";
    w.whiteCaption = "White: 1%      ( 1 moves )";
    const GameState before = s;
    w.answers = {r.answer};
    g.comNewGame_Click();
    EXPECT_EQ(w.questions.size(), r.asked ? 1u : 0u);
    if (r.asked) {
      EXPECT_EQ(w.questions[0], texts::kNewGameQuestion);
    }
    if (r.restarted) {
      ExpectFreshGame(s, w);
    } else {
      EXPECT_EQ(s.Board, before.Board);
      EXPECT_EQ(s.WhitesTurn, before.WhitesTurn);
      EXPECT_EQ(s.WhitesMoves, 1);
      EXPECT_EQ(w.record, " Whites 1: d3-d4\r\n");
      EXPECT_EQ(w.whiteCaption, "White: 1%      ( 1 moves )");
    }
  }
}

TEST_F(NewGameFixture, RestartLeavesTheCheckBoxAndCurrentMoveAlone) {
  game.Form_Load();
  win.opponentTicked = false;
  st.PieceNo = 7;
  st.FromX = 3;
  st.ToY = 4;
  st.ClickedNo = 9;
  game.comNewGame_Click();
  EXPECT_EQ(st.PieceNo, 7);
  EXPECT_EQ(st.FromX, 3);
  EXPECT_EQ(st.ToY, 4);
  EXPECT_EQ(st.ClickedNo, 9);
  // The new game plays by the box as the player left it: no computer answer.
  Move("d2", "d4");
  // With the box ticked, Black's reply would add a second line and hand the turn back to White.
  EXPECT_EQ(win.record, " Whites 1: d2-d4\r\n");
  EXPECT_FALSE(st.WhitesTurn);
}

}  // namespace
}  // namespace kelvora
