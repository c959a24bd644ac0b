// Turn control: who moves next, the end of the game with its result, the
// computer's answers, and the stops that keep the computer from playing forever.
//
// Play holds some of these loosely, not move by move: the 60 games of
// OrdinaryGamesAreNeverStoppedEarly all finish, and the computer's endless
// series stops within 40 moves. A deliberate change of play that breaks one
// of them is a finding to look at (is the stop too eager now?), not a number
// to renew; no test here pins which move the computer takes.

#include <gtest/gtest.h>

#include "game/Texts.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

// White home; Black home but for one piece on d4 next to its free cell d3.
const char* const kBlackOneStepShort[8] = {". . . . W W W W",  //
                                           ". . . . W W W W",  //
                                           ". . . . W W W W",  //
                                           ". . . . . . . .",  //
                                           ". . . B . . . .",  //
                                           "B B B . . . . .",  //
                                           "B B B B . . . .",  //
                                           "B B B B . . . ."};

// White home but for its piece on d8, one step from e8, the last free cell
// of its goal; Black as `black` lays it out on ranks 5 to 1, rank 5 first.
Position WhiteOneStepShort(const char* const (&black)[5]) {
  const char* const rows[8] = {". . . W . W W W",  //
                               ". . . . W W W W",  //
                               ". . . . W W W W",  //
                               black[0],          black[1], black[2], black[3], black[4]};
  return FromPicture(rows);
}
// Black's pieces on ranks 5 to 1: at home.
constexpr const char* kBlackHome[5] = {". . . . . . . .",  //
                                       ". . . . . . . .",  //
                                       "B B B B . . . .",  //
                                       "B B B B . . . .",  //
                                       "B B B B . . . ."};

struct EndCase {
  const char* name;
  Position board;
  bool whitesTurn;
  int whitesMoves, blacksMoves;
  const char *from, *to;
  std::string lastLines;
};

TEST_F(GameFixture, EndsOfTheGameWithTheirResultLines) {
  const EndCase cases[] = {
      {"draw", FromPicture(kBlackOneStepShort), false, 40, 39, "d4", "d3",
       " Blacks 40: d4-d3\r\n -----------------\r\n Draw game at 40!"},
      {"White first, Black three behind", FromPicture(kBlackOneStepShort), false, 38, 40, "d4", "d3",
       " Blacks 41: d4-d3\r\n -----------------\r\n Whites won by 3!"},
      {"Black first", WhiteOneStepShort(kBlackHome), true, 44, 44, "d8", "e8",
       " Whites 45: d8-e8\r\n -----------------\r\n Blacks won by 1!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win.opponentTicked = false;
    StartFrom(c.board, c.whitesTurn, c.whitesMoves, c.blacksMoves);
    win.record = " earlier lines\r\n";
    win.beeps = 0;
    Move(c.from, c.to);
    EXPECT_TRUE(st.GameOver);
    EXPECT_FALSE(st.WhitesTurn);
    EXPECT_TRUE(st.WhitesFinished);
    EXPECT_TRUE(st.BlacksFinished);
    EXPECT_EQ(win.record, " earlier lines\r\n" + c.lastLines);
    EXPECT_EQ(win.caret, win.record.size());
    EXPECT_EQ(win.beeps, 1);

    // Over: the board answers with its message, Hint beeps, Auto does nothing.
    const std::string record = win.record;
    Click("e6");
    ASSERT_FALSE(win.messages.empty()) << "a click after the end showed no message";
    EXPECT_EQ(win.messages.back(), texts::kGameOverClickRestart);
    game.comHint_Click();
    EXPECT_EQ(win.beeps, 2);
    game.comAuto_Click();
    EXPECT_EQ(win.record, record);
    EXPECT_EQ(win.doEventsCalls, 0);
  }
}

TEST_F(GameFixture, AfterWhiteHasFinishedTheComputerPlaysBlackToTheEnd) {
  // White's last piece steps home; Black then needs several moves in a row.
  StartFrom(WhiteOneStepShort({". . . . . . . .",  //
                               ". . . . . B . .",  //
                               "B B B . B . . .",  //
                               "B B B . . . . .",  //
                               "B B B B . . . ."}),
            true, 30, 29);
  Move("d8", "e8");
  ASSERT_TRUE(st.GameOver) << win.record << static_cast<int>(st.Halt);
  const auto lines = RecordLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " Whites 31: d8-e8");
  for (std::size_t i = 1; i + 2 < lines.size(); ++i)
    EXPECT_TRUE(lines[i].starts_with(" Blacks ")) << lines[i];
  EXPECT_EQ(lines[lines.size() - 2], " -----------------");
  EXPECT_EQ(st.WhitesMoves, 31);
  EXPECT_EQ(lines.back(), " Whites won by " + std::to_string(st.BlacksMoves - 31) + "!");
}

TEST_F(GameFixture, AfterBlackHasFinishedWhiteMovesAlone) {
  StartFrom(FromPicture({". . . . . W W W",  //
                         ". . . . W W W W",  //
                         ". . W . W W W W",  //
                         ". . . . . . . .",  //
                         ". . . . . . . .",  //
                         "B B B B . . . .",  //
                         "B B B B . . . .",  //
                         "B B B B . . . ."}),
            true, 20, 20);
  Move("c6", "d6");
  EXPECT_TRUE(st.WhitesTurn);
  EXPECT_EQ(st.BlacksMoves, 20);
  game.comHint_Click();
  EXPECT_TRUE(st.WhitesTurn);
  EXPECT_EQ(st.WhitesMoves, 22);
  EXPECT_EQ(st.BlacksMoves, 20);
}

TEST_F(GameFixture, PlayingAgainstTheComputerOrNot) {
  game.Form_Load();
  Move("d2", "d4");
  EXPECT_TRUE(st.WhitesTurn);
  // The computer answers at once (which move it takes, HintAutoTest's
  // opening pins).
  ASSERT_EQ(RecordLines().size(), 2u) << win.record;
  EXPECT_EQ(RecordLines()[0], " Whites 1: d2-d4");
  EXPECT_TRUE(RecordLines()[1].starts_with(" Blacks 1: ")) << RecordLines()[1];

  game.Form_Load();
  win.opponentTicked = false;
  Move("d2", "d4");
  EXPECT_FALSE(st.WhitesTurn);
  EXPECT_EQ(win.record, " Whites 1: d2-d4\r\n");

  // Ticking it now makes no move happen; the player can move neither side.
  win.opponentTicked = true;
  Click("e7");
  ASSERT_FALSE(win.messages.empty()) << "a Black piece picked showed no message";
  EXPECT_EQ(win.messages.back(), texts::kOnlyComputerMovesBlack);
  Click("a1");
  EXPECT_EQ(win.messages.back(), texts::kNotYourTurn);
  EXPECT_EQ(win.record, " Whites 1: d2-d4\r\n");
  // "Auto" carries the game on from here, with Black.
  rng.afterScript = 0.4;
  game.comAuto_Click();
  ASSERT_GE(RecordLines().size(), 2u) << win.record;
  EXPECT_TRUE(RecordLines()[1].starts_with(" Blacks 1: "));
}

TEST_F(GameFixture, BlackWithoutAMoveAfterWhitesMoveWaitsForThePlayer) {
  // White's last wall piece steps into place on h7 and shuts Black in.
  Position p = FromPicture(testing::kBlackWalledIn);
  std::swap(At(p, "h7"), At(p, "h8"));
  StartFrom(p, true, 10, 10);
  Move("h8", "h7");
  EXPECT_EQ(win.record, " Whites 11: h8-h7\r\n");
  EXPECT_FALSE(st.WhitesTurn);
  EXPECT_FALSE(st.GameOver);
  EXPECT_EQ(st.Halt, Standstill::NoLegalMove);
  EXPECT_EQ(st.BlacksMoves, 10);
  EXPECT_EQ(win.beeps, 1);
  // Auto finds nothing to do either, and says so no louder.
  game.comAuto_Click();
  EXPECT_EQ(win.record, " Whites 11: h8-h7\r\n");
  EXPECT_EQ(win.beeps, 1);
  // A restart still works.
  game.comNewGame_Click();
  EXPECT_EQ(st.Board, StartPosition());
  EXPECT_EQ(st.Halt, Standstill::None);
}

TEST_F(GameFixture, HintWithoutAWhiteMoveOnlyBeeps) {
  // The walled-in position turned round, colours exchanged: White is shut in.
  const Position shut = FromPicture({"W W W W B B . .",  //
                                     "W W W B B . . .",  //
                                     "W W W B B . . .",  //
                                     "W B B . . . . .",  //
                                     "W B B . . . . .",  //
                                     "B . . . . . . .",  //
                                     "B . . . . . . .",  //
                                     ". . . . . . . ."});
  StartFrom(shut, true, 5, 5);
  game.comHint_Click();
  EXPECT_EQ(win.record, "");
  EXPECT_EQ(st.Board, shut);
  EXPECT_EQ(win.beeps, 1);
  EXPECT_EQ(st.Halt, Standstill::NoLegalMove);
  EXPECT_TRUE(st.WhitesTurn);
}

TEST_F(GameFixture, AutoStopsWhenTheGameGoesRoundInCircles) {
  StartFrom(FromPicture(testing::kCircle), true, 25, 25);
  game.comAuto_Click();
  EXPECT_EQ(st.Halt, Standstill::Repetition);
  EXPECT_FALSE(st.GameOver);
  EXPECT_LT(st.WhitesMoves + st.BlacksMoves, 25 + 25 + 400);
  EXPECT_EQ(win.beeps, 1);
  // The record and labels stay as the moves left them.
  const auto lines = RecordLines();
  EXPECT_EQ(static_cast<int>(lines.size()), st.WhitesMoves + st.BlacksMoves - 50);
  EXPECT_EQ(win.whiteCaption.substr(win.whiteCaption.find('(')),
            "( " + std::to_string(st.WhitesMoves) + " moves )");
}

// A position for the stop on repetitions is the colours on the cells and the
// side to move; which piece of a colour stands where does not matter.
TEST(RepetitionLog, CountsPositionsByColoursAndSideToMove) {
  RepetitionLog log;
  Position board = StartPosition();
  log.Record(KeyOf(board, true));
  log.Record(KeyOf(board, true));
  EXPECT_EQ(log.CountOf(KeyOf(board, true)), 2);
  EXPECT_EQ(log.CountOf(KeyOf(board, false)), 0);
  EXPECT_EQ(log.Record(KeyOf(board, false)), 1);
  std::swap(At(board, "a1"), At(board, "d3"));  // two White pieces exchange cells
  std::swap(At(board, "e6"), At(board, "h8"));
  EXPECT_EQ(log.Record(KeyOf(board, true)), 3);
  log.Clear();
  EXPECT_EQ(log.CountOf(KeyOf(board, true)), 0);
  // A long game by hand: every count stays as it was while the log grows.
  auto key = [](int n) { return PositionKey{std::uint64_t(n) << 8, ~std::uint64_t(n), n % 3 == 0}; };
  for (int round = 1; round <= 2; ++round)
    for (int n = 0; n < 5000; ++n) ASSERT_EQ(log.Record(key(n)), round) << n;
  for (int n = 0; n < 5000; ++n) ASSERT_EQ(log.CountOf(key(n)), 2) << n;
  EXPECT_EQ(log.CountOf(key(5000)), 0);
  log.Clear();
  EXPECT_EQ(log.CountOf(key(7)), 0);
  EXPECT_EQ(log.Record(key(7)), 1);
}

// By hand, with the computer off, d3-d4 e6-e5 d4-d3 e5-e6 twice: the position
// after d3-d4 is now met a third time. The computer answers all the same:
// Black's first answer is never stopped, only a series of its own moves.
TEST_F(GameFixture, BlacksAnswerIsNeverStoppedByRepetitionsByHand) {
  game.Form_Load();
  win.opponentTicked = false;
  for (int round = 0; round < 2; ++round)
    for (auto [from, to] : {std::pair{"d3", "d4"}, {"e6", "e5"}, {"d4", "d3"}, {"e5", "e6"}}) Move(from, to);
  ASSERT_EQ(RecordLines().size(), 8u);
  win.opponentTicked = true;
  Move("d3", "d4");
  const auto lines = RecordLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[8], " Whites 5: d3-d4");
  EXPECT_TRUE(lines[9].starts_with(" Blacks 5: "));
  EXPECT_TRUE(st.WhitesTurn);
  EXPECT_EQ(st.Halt, Standstill::None);
  EXPECT_EQ(win.beeps, 0);
}

// A Black one piece short can never finish: once White has, the computer
// shuffles Black inside its goal area until a position comes up a third time,
// and stops there, beeping once, with the game left running.
TEST_F(GameFixture, TheComputersEndlessSeriesStops) {
  StartFrom(WhiteOneStepShort({". . . . . . . .",  //
                               ". . . . . . . .",  //
                               "B B B B . . . .",  //
                               "B B B B . . . .",  //
                               ". B B B . . . ."}),
            true, 30, 30);
  int moves = 0;
  win.onMoveImage = [&](int) {
    if (++moves > 5'000) win.opponentTicked = false;  // without the stop: end the series all the same
  };
  Move("d8", "e8");
  EXPECT_TRUE(st.WhitesFinished);
  EXPECT_TRUE(win.opponentTicked) << "the series never stopped";
  EXPECT_EQ(st.Halt, Standstill::Repetition);
  EXPECT_FALSE(st.GameOver);
  EXPECT_FALSE(st.WhitesTurn);
  EXPECT_EQ(st.Seen.CountOf(KeyOf(st.Board, false)), 3);
  EXPECT_LT(st.BlacksMoves, 30 + 40);
  EXPECT_GT(st.BlacksMoves, 30 + 2);
  EXPECT_EQ(win.beeps, 1);
  EXPECT_EQ(static_cast<int>(RecordLines().size()), 1 + st.BlacksMoves - 30);
}

// A side has finished when every cell of its goal area holds one of its own
// pieces, whatever its progress says: a piece of the other side or an empty
// cell there keeps it from finishing.
TEST_F(GameFixture, FinishingNeedsTheWholeGoalArea) {
  struct Case {
    const char* name;
    const char* const rows[8];
    bool whitesTurn;
    const char *from, *to;
    bool finished;
  };
  // clang-format off
  const Case cases[] = {
      {"a black piece in white's goal", {". . . . W W W W",
                                         ". . . W W W W W",
                                         ". . . . B W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B B . . . .",
                                         "B B B B . . . .",
                                         ". B B B . . . ."}, true, "d7", "d8", false},
      {"an empty cell in white's goal", {". . . . W W W W",
                                         ". . . W W W W W",
                                         ". . . . . W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B B . . . .",
                                         "B B B B . . . .",
                                         ". B B B B . . ."}, true, "d7", "d8", false},
      {"white's goal filled",           {". . . . W W W W",
                                         ". . . . W W W W",
                                         ". . . W . W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B B . . . .",
                                         "B B B B . . . .",
                                         ". B B B B . . ."}, true, "d6", "e6", true},
      {"a white piece in black's goal", {". . . . W W W .",
                                         ". . . . W W W W",
                                         ". . . . W W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B W . . . .",
                                         "B B B B B . . .",
                                         "B B B B . . . ."}, false, "e2", "e1", false},
      {"an empty cell in black's goal", {". . . . W W W .",
                                         ". . . . W W W W",
                                         ". . . W W W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B . . . . .",
                                         "B B B B B . . .",
                                         "B B B B . . . ."}, false, "e2", "e1", false},
      {"black's goal filled",           {". . . . W W W .",
                                         ". . . . W W W W",
                                         ". . . W W W W W",
                                         ". . . . . . . .",
                                         ". . . . . . . .",
                                         "B B B . B . . .",
                                         "B B B B . . . .",
                                         "B B B B . . . ."}, false, "e3", "d3", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win.opponentTicked = false;
    StartFrom(FromPicture(c.rows), c.whitesTurn, 30, c.whitesTurn ? 30 : 29);
    const int progressBefore = c.whitesTurn ? st.WhitesProgress : st.BlacksProgress;
    Move(c.from, c.to);
    ASSERT_EQ(RecordLines().size(), 1u);
    const int progress = c.whitesTurn ? st.WhitesProgress : st.BlacksProgress;
    EXPECT_EQ(progress, progressBefore + 1);
    EXPECT_GE(progress, 100);  // the progress alone would call it finished
    EXPECT_EQ(c.whitesTurn ? st.WhitesFinished : st.BlacksFinished, c.finished);
    EXPECT_FALSE(st.GameOver);
    EXPECT_EQ(st.WhitesTurn, !c.whitesTurn);  // the other side has not finished
  }
}

TEST_F(GameFixture, OrdinaryGamesAreNeverStoppedEarly) {
  for (int seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    TwisterRandom random;
    Game g(st, win, clock, random);
    win.opponentTicked = seed % 2 == 0;
    g.Form_Load();
    random.SeedExactly(static_cast<std::uint64_t>(seed));
    g.comAuto_Click();
    EXPECT_TRUE(st.GameOver);
    EXPECT_EQ(st.Halt, Standstill::None);
  }
}

}  // namespace
}  // namespace kelvora
