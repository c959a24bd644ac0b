// The move record and the progress labels, byte for byte.

#include <gtest/gtest.h>

#include "game/MoveRecord.h"
#include "game/Progress.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

// The percentage is progress times 100 over 108, rounded to the nearest whole number: 100 gives
// 92.6 and so 93, while 107 gives 99.07 and stays at 99. Values outside 0 to 108 are not clamped,
// so 110 reads 102 and -2 reads -2.
TEST(Progress, PercentAndSignedNumbers) {
  struct {
    int progress, percent;
  } const rows[] = {{0, 0},    {1, 1},     {2, 2},     {27, 25}, {54, 50}, {100, 93},
                    {107, 99}, {108, 100}, {110, 102}, {-1, -1}, {-2, -2}};
  for (auto r : rows) EXPECT_EQ(ProgressPercent(r.progress), r.percent) << r.progress;
  // The leading space stands where a minus sign would go, which is why the captions below read
  // "White: 0%" but "Black:-2%".
  EXPECT_EQ(SignedNumber(5), " 5");
  EXPECT_EQ(SignedNumber(0), " 0");
  EXPECT_EQ(SignedNumber(100), " 100");
  EXPECT_EQ(SignedNumber(-2), "-2");
  EXPECT_EQ(ProgressCaption("White:", 0, 0), "White: 0%      ( 0 moves )");
  EXPECT_EQ(ProgressCaption("White:", 1, 1), "White: 1%      ( 1 moves )");
  EXPECT_EQ(ProgressCaption("White:", 108, 40), "White: 100%      ( 40 moves )");
  EXPECT_EQ(ProgressCaption("Black:", -2, 3), "Black:-2%      ( 3 moves )");
}

// The piece number alone picks the side named: 5 is White, 20 is Black.
TEST(Record, Lines) {
  EXPECT_EQ(MoveLine(5, 1, 3, 3, 3, 4), " Whites 1: c3-c4");
  EXPECT_EQ(MoveLine(20, 12, 6, 6, 4, 6), " Blacks 12: f6-d6");
  EXPECT_EQ(MoveLine(1, 10, 1, 1, 2, 1), " Whites 10: a1-b1");
  EXPECT_EQ(ResultBlock(40, 40), " -----------------\r\n Draw game at 40!");
  // Fewer moves win, and the margin is the difference: 38 against 41 gives White the game by 3.
  // The block ends without a line break.
  EXPECT_EQ(ResultBlock(38, 41), " -----------------\r\n Whites won by 3!");
  EXPECT_EQ(ResultBlock(45, 44), " -----------------\r\n Blacks won by 1!");
}

TEST_F(GameFixture, ShortGameRecordAndLabelsByteForByte) {
  // With the computer off, both sides are moved by hand; otherwise its replies would add lines to
  // the record.
  win.opponentTicked = false;
  game.Form_Load();
  Move("d3", "e3");  // a step forward: progress 1
  EXPECT_EQ(win.whiteCaption, "White: 1%      ( 1 moves )");
  EXPECT_EQ(win.blackCaption, "Black: 0%      ( 0 moves )");
  Move("e6", "d6");
  EXPECT_EQ(win.blackCaption, "Black: 1%      ( 1 moves )");
  EXPECT_EQ(win.whiteCaption, "White: 1%      ( 1 moves )");
  Move("e3", "e2");  // a step back: progress 0
  EXPECT_EQ(win.whiteCaption, "White: 0%      ( 2 moves )");
  Move("d6", "d5");
  Move("e2", "e1");  // backwards again: progress -1
  EXPECT_EQ(win.whiteCaption, "White:-1%      ( 3 moves )");
  EXPECT_EQ(win.record,
            " Whites 1: d3-e3\r\n"
            " Blacks 1: e6-d6\r\n"
            " Whites 2: e3-e2\r\n"
            " Blacks 2: d6-d5\r\n"
            " Whites 3: e2-e1\r\n");
  EXPECT_EQ(win.caret, win.record.size());
  EXPECT_EQ(st.WhitesProgress, -1);
  EXPECT_EQ(st.BlacksProgress, 2);
}

TEST_F(GameFixture, JumpChainIsRecordedByStartAndDestination) {
  // White's fifth move: c1 over c2, d3 and e4, landing on c3, e3 and e5.
  win.opponentTicked = false;
  // Four moves already made by each side make this one number 5.
  StartFrom(With({{"c1", 1}, {"c2", 13}, {"d3", 14}, {"e4", 15}}), true, 4, 4);
  // Only the gain is compared, here 2 files plus 4 ranks, so 6, whatever progress the laid-out
  // board starts with.
  const int before = st.WhitesProgress;
  Move("c1", "e5");
  EXPECT_EQ(win.record, " Whites 5: c1-e5\r\n");
  EXPECT_EQ(st.WhitesProgress, before + (5 - 3) + (5 - 1));  // the path does not count
}

}  // namespace
}  // namespace kelvora
