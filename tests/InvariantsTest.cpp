// The whole-game check: sound games report nothing, and each rule, broken on
// its own, is reported under its name.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "checks/Invariants.h"
#include "checks/Positions.h"
#include "checks/RecordReader.h"
#include "checks/WiredGame.h"
#include "game/Game.h"
#include "game/Twips.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

// Puts a real game into one of three stages, breaks one thing in its state or in a copy of its
// screen, and passes both to BrokenInvariants, whose reports begin with the name of the broken
// rule. The first test shows that untouched games give no report, so a report in the second test
// comes from the break. Each row of that table plays a new game, so no damage carries over. The
// last test sets up positions by hand and looks at one rule alone.
enum class Stage { Fresh, AfterHint, Finished };

// The whole stage is played inside the constructor, so a Played is ready for checking once it
// exists. Form_Load has to run first, because the other two handlers act on the position it sets
// up. A fresh game is simply one where neither of them follows.
struct Played : WiredGame {
  explicit Played(Stage stage) {
    game.Form_Load();
    if (stage == Stage::AfterHint) game.comHint_Click();  // White's move and Black's reply
    if (stage == Stage::Finished) game.comAuto_Click();
  }
};

// Every line brings its own line break in front, so the result can be streamed straight after
// other text, and an empty list adds nothing to a failure message.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "\n  " + l;
  return s;
}

// The first move line of a record, read; whichever move the computer chose.
RecordedMove FirstMove(const std::string& record) {
  // A first line that is no move line is thrown with the record in the message, so a test that
  // relies on it fails with a readable reason instead of reading an empty optional.
  const auto move = ParseMoveLine(RecordLines(record).at(0));
  if (!move) throw std::invalid_argument("no move line first: " + record);
  return *move;
}

// The colon and blank belong to the match, so a rule whose name merely begins like another's is
// not taken for it. Further reports are ignored, since one break can upset several rules: emptying
// a1 also leaves a piece's image without its piece.
bool Reported(const std::vector<std::string>& reports, const char* rule) {
  for (const auto& r : reports)
    if (r.starts_with(std::string(rule) + ": ")) return true;
  return false;
}

TEST(Invariants, SoundGamesReportNothing) {
  for (Stage stage : {Stage::Fresh, Stage::AfterHint, Stage::Finished}) {
    Played g(stage);
    const auto reports = BrokenInvariants(g.st, g.win.Screen());
    EXPECT_TRUE(reports.empty()) << static_cast<int>(stage) << Joined(reports);
  }
  Played finished(Stage::Finished);
  // The stages are checked here because the rows of the next test lean on them: those after a hint
  // edit the text "Whites 1" or read the first move line, and those at the end cut off or extend a
  // result block.
  ASSERT_TRUE(finished.st.GameOver);  // the table below needs a finished game
  Played hinted(Stage::AfterHint);
  ASSERT_EQ(hinted.st.WhitesMoves, 1);
  ASSERT_EQ(hinted.st.BlacksMoves, 1);
}

TEST(Invariants, EachBrokenRuleIsReported) {
  using Breaker = std::function<void(GameState&, ScreenView&)>;
  // A row names the one rule that must be among the reports. Its breaker gets the state and the
  // screen by reference and usually changes just one of them, so that the two no longer agree.
  struct Row {
    const char* what;
    Stage stage;
    const char* rule;
    Breaker breakIt;
  } const rows[] = {
      {"a piece missing", Stage::Fresh, rule::kPieces,
       [](GameState& s, ScreenView&) { At(s.Board, "a1") = 0; }},
      {"a piece twice", Stage::Fresh, rule::kPieces,
       [](GameState& s, ScreenView&) { At(s.Board, "e4") = 5; }},
      {"a value beyond the pieces", Stage::Fresh, rule::kPieces,
       [](GameState& s, ScreenView&) { At(s.Board, "e4") = 25; }},
      {"a mark left behind", Stage::Fresh, rule::kMarks,
       [](GameState& s, ScreenView&) { At(s.Board, "d4") = -10; }},
      {"a deep jump mark left behind", Stage::AfterHint, rule::kMarks,
       [](GameState& s, ScreenView&) { At(s.Board, "a8") = -12; }},
      {"an image off its cell", Stage::Fresh, rule::kImages,
       [](GameState&, ScreenView& v) { v.images[7].left += 15; }},
      {"an image left behind after a move", Stage::AfterHint, rule::kImages,
       [](GameState& s, ScreenView& v) {
         // The computer chose this move, so it is read back from the record. Its target cell still
         // holds White's piece after Black's single reply, and that piece number picks the image,
         // which is put back on the cell the move started from.
         const RecordedMove m = FirstMove(v.record);
         v.images[s.Board(m.to.x, m.to.y)] = {twips::PieceLeft(m.from.x), twips::PieceTop(m.from.y)};
       }},
      {"a move line without its move", Stage::Fresh, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record = " Whites 1: d2-d4\r\n"; }},
      {"a move line numbered wrongly", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record.replace(v.record.find("Whites 1"), 8, "Whites 2"); }},
      {"a move line with a leading zero", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record.replace(v.record.find("Whites 1"), 8, "Whites 01"); }},
      {"a move line with a cell off the board", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) {
         v.record[v.record.find("\r\n") - 1] = '9';
       }},  // the destination's rank
      {"the last line end missing", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record.resize(v.record.size() - 2); }},
      {"a bare line feed", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record.erase(v.record.find("\r\n"), 1); }},
      {"a result block while running", Stage::AfterHint, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record += " -----------------\r\n Draw game at 1!"; }},
      {"no result block at the end", Stage::Finished, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record.resize(v.record.find(" -----")); }},
      {"text after the result", Stage::Finished, rule::kRecord,
       [](GameState&, ScreenView& v) { v.record += "\r\n"; }},
      {"a result that the counts do not give", Stage::Finished, rule::kRecord,
       [](GameState& s, ScreenView&) { ++s.BlacksMoves; }},
      {"a White label behind its counters", Stage::AfterHint, rule::kLabels,
       [](GameState&, ScreenView& v) { v.whiteCaption = "White: 0%      ( 0 moves )"; }},
      {"a Black label with a lost blank", Stage::Fresh, rule::kLabels,
       [](GameState&, ScreenView& v) { v.blackCaption = "Black: 0%      (0 moves )"; }},
      {"White's progress off the Board", Stage::Fresh, rule::kProgress,
       [](GameState& s, ScreenView&) { s.WhitesProgress = 1; }},
      {"Black's progress off the Board", Stage::AfterHint, rule::kProgress,
       [](GameState& s, ScreenView&) { s.BlacksProgress -= 2; }},
      {"a selected picture without a selection", Stage::Fresh, rule::kSelection,
       [](GameState&, ScreenView& v) { v.showsSelected[3] = true; }},
      {"a selection without its picture", Stage::Fresh, rule::kSelection,
       [](GameState& s, ScreenView&) {
         // Only the state is told of the pick; the screen copy keeps showing no selected picture.
         s.PieceTaken = true;
         s.PieceNo = 3;
       }},
      {"the selected picture on another piece", Stage::Fresh, rule::kSelection,
       [](GameState& s, ScreenView& v) {
         // Both sides show a selection, but for pieces 3 and 4, so a check that only asks whether
         // some picture is selected would miss this.
         s.PieceTaken = true;
         s.PieceNo = 3;
         v.showsSelected[4] = true;
       }},
      {"a selected piece of the side not to move", Stage::Fresh, rule::kSelection,
       [](GameState& s, ScreenView& v) {
         // State and picture agree on piece 13 here, so only the turn can give the break away: 13
         // is Black's first piece, and White moves first in a fresh game.
         s.PieceTaken = true;
         s.PieceNo = 13;
         v.showsSelected[13] = true;
       }},
      {"White finished too early", Stage::Fresh, rule::kFinish,
       [](GameState& s, ScreenView&) { s.WhitesFinished = true; }},
      {"Black home but not finished", Stage::Finished, rule::kFinish,
       [](GameState& s, ScreenView&) { s.BlacksFinished = false; }},
      {"game over in the middle", Stage::AfterHint, rule::kGameEnd,
       [](GameState& s, ScreenView&) { s.GameOver = true; }},
      {"a finished game still running", Stage::Finished, rule::kGameEnd,
       [](GameState& s, ScreenView&) { s.GameOver = false; }},
      {"Black to move in a fresh game", Stage::Fresh, rule::kTurn,
       [](GameState& s, ScreenView&) { s.WhitesTurn = false; }},
      {"White to move after the end", Stage::Finished, rule::kTurn,
       [](GameState& s, ScreenView&) { s.WhitesTurn = true; }},
      {"a halt for want of a move that exists", Stage::Fresh, rule::kStandstill,
       [](GameState& s, ScreenView&) { s.Halt = Standstill::NoLegalMove; }},
      {"a halt for a repetition that did not happen", Stage::AfterHint, rule::kStandstill,
       [](GameState& s, ScreenView&) { s.Halt = Standstill::Repetition; }},
      {"a halt for a position seen only twice", Stage::AfterHint, rule::kStandstill,
       [](GameState& s, ScreenView&) {
         // The halt alone would repeat the row above. Recording the present position once more,
         // with the side to move as part of its key, raises its count while still leaving it short
         // of the third time that a repetition needs.
         s.Halt = Standstill::Repetition;
         s.Seen.Record(KeyOf(s.Board, s.WhitesTurn));
       }},
      {"a pick left untold", Stage::AfterHint, rule::kNews,
       [](GameState&, ScreenView& v) { v.told->pick = 3; }},
      {"a move left untold", Stage::AfterHint, rule::kNews,
       [](GameState&, ScreenView& v) { --v.told->moves; }},
      {"the end left untold", Stage::Finished, rule::kNews,
       [](GameState&, ScreenView& v) { v.told->ended = false; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Played g(r.stage);
    // The view is a copy taken before the break. Breakers of the state therefore leave the screen
    // as the game drew it, and breakers of the view leave the window itself alone.
    ScreenView view = g.win.Screen();
    r.breakIt(g.st, view);
    const auto reports = BrokenInvariants(g.st, view);
    EXPECT_TRUE(Reported(reports, r.rule)) << "wanted \"" << r.rule << "\", got:" << Joined(reports);
  }
}

// A halt whose reason stands breaks no rule: Black walled in, with "Auto"
// finding no move, and the circle, played by "Auto" until a position comes up
// a third time.
TEST_F(GameFixture, HaltsWhoseReasonStandsBreakNoRule) {
  struct Case {
    const char* name;
    // Points to the whole array of eight strings, so the length stays in the type and
    // dereferencing yields the array again.
    const char* const (*picture)[8];
    bool whitesTurn;
    Standstill halt;
  };
  const Case cases[] = {
      {"no move", &testing::kBlackWalledIn, false, Standstill::NoLegalMove},
      {"a repetition", &testing::kCircle, true, Standstill::Repetition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // White opens the game, so the counts must fit the side to move: 25 each when White is next,
    // 25 to 24 when Black is.
    StartFrom(FromPicture(*c.picture), c.whitesTurn, 25, c.whitesTurn ? 25 : 24);
    game.comAuto_Click();
    // Has to hold before the loop, which could otherwise pass without any halt to judge.
    ASSERT_EQ(st.Halt, c.halt);
    // Reports of other rules are let through, because a position set up by hand comes with move
    // counts that no recorded play produced.
    for (const std::string& broken : BrokenInvariants(st, win.Screen()))
      EXPECT_FALSE(broken.starts_with(rule::kStandstill)) << broken;
  }
}

}  // namespace
}  // namespace kelvora
