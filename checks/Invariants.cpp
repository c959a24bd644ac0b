/*
 * Works out from the Board, the move counters and the record text what the window and the game's
 * flags ought to show, and gathers a line of text for each mismatch. One scan of the Board
 * supplies the piece cells, mark count and coordinate sums that the later sections compare
 * against. The sections run on after a failure, so a single fault, such as a doubled piece, can
 * give several lines. The game state is only read; the search for a legal move works on scratch
 * copies.
 */
#include "checks/Invariants.h"

#include <string_view>

#include "checks/RecordReader.h"
#include "game/Progress.h"
#include "game/Reachability.h"
#include "game/RepetitionLog.h"

namespace kelvora {
namespace {

// Prefixes the rule name and appends to the caller's vector. It keeps only a reference, so it must
// not outlive that vector.
class Reports {
 public:
  explicit Reports(std::vector<std::string>& out) : out_(out) {}
  void Add(const char* rule, const std::string& text) { out_.push_back(std::string(rule) + ": " + text); }

 private:
  std::vector<std::string>& out_;
};

// Written out here rather than taken from the record code, so that the check
// does not trust what it checks.
std::string ExpectedResultLine(int whitesMoves, long blacksMoves) {
  // Fewer moves win: 40 White against 43 Black moves give " Whites won by 3!". The leading blank
  // belongs to the text, since the comparison is exact.
  if (whitesMoves < blacksMoves) return " Whites won by " + std::to_string(blacksMoves - whitesMoves) + "!";
  if (whitesMoves > blacksMoves) return " Blacks won by " + std::to_string(whitesMoves - blacksMoves) + "!";
  return " Draw game at " + std::to_string(blacksMoves) + "!";
}

// Checks numbering per side, not the order in which the sides move. It stops at the first bad
// line, because the counts after it would only bring follow-on reports.
void CheckRecord(const GameState& st, const std::string& record, Reports& reports) {
  RecordLineReader reader(record);
  long whiteLines = 0, blackLines = 0;
  int lineNo = 0;
  bool separator = false;
  while (const auto line = reader.Next()) {
    ++lineNo;
    if (*line == kRecordSeparator) {
      // The separator ends the move lines and is not counted; what follows it is judged as the
      // result line below.
      separator = true;
      break;
    }
    const auto move = ParseMoveLine(*line);
    if (!move) {
      reports.Add(rule::kRecord,
                  "line " + std::to_string(lineNo) + " is no move line: \"" + std::string(*line) + "\"");
      return;
    }
    // A reference, so the increment below raises the right side's count. White lines numbered 1,
    // 2, 4 fail at the third, where 3 is expected.
    long& count = move->white ? whiteLines : blackLines;
    if (move->number != count + 1) {
      reports.Add(rule::kRecord, "line " + std::to_string(lineNo) + " is numbered " +
                                     std::to_string(move->number) + ", expected " +
                                     std::to_string(count + 1));
      return;
    }
    ++count;
  }
  // After a separator this is the whole result block; without one it is text left over behind the
  // last complete line, which a running game must not have.
  const std::string_view rest = reader.Rest();
  if (whiteLines != st.WhitesMoves)
    reports.Add(rule::kRecord, std::to_string(whiteLines) +
                                   " White lines for WhitesMoves = " + std::to_string(st.WhitesMoves));
  if (blackLines != st.BlacksMoves)
    reports.Add(rule::kRecord, std::to_string(blackLines) +
                                   " Black lines for BlacksMoves = " + std::to_string(st.BlacksMoves));
  if (st.GameOver) {
    const std::string expected = ExpectedResultLine(st.WhitesMoves, st.BlacksMoves);
    if (!separator)
      reports.Add(rule::kRecord, "the game is over but the record has no separator line");
    else if (rest != expected)
      reports.Add(rule::kRecord, "result line \"" + std::string(rest) + "\", expected \"" + expected + "\"");
  } else if (separator) {
    reports.Add(rule::kRecord, "a result block while the game is running");
  } else if (!rest.empty()) {
    reports.Add(rule::kRecord, "text after the last line end: \"" + std::string(rest) + "\"");
  }
}

// Tries the side's twelve pieces, 1 to 12 or 13 to 24, and stops at the first that can move. Each
// gets a fresh copy, so that nothing written for one piece carries over to the next or to the
// game's Board.
bool SideHasMove(const Position& board, bool white) {
  const int first = white ? 1 : kFirstBlackPiece;
  for (int m = first; m < first + kPiecesPerSide; ++m) {
    Position scratch = board;
    if (MarkReachable(scratch, m).markCount > 0) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> BrokenInvariants(const GameState& st, const ScreenView& screen) {
  std::vector<std::string> out;
  Reports reports(out);
  const Position& board = st.Board;

  // Pieces and marks.
  int seen[kLastPiece + 1] = {};
  int pieceX[kLastPiece + 1] = {}, pieceY[kLastPiece + 1] = {};
  int marks = 0;
  int whiteSum = 0, blackSum = 0;
  for (int y = 1; y <= kRanks; ++y)
    for (int x = 1; x <= kFiles; ++x) {
      const int v = board(x, y);
      // Negative cells are marks. A number above kLastPiece is reported here and kept away from
      // the arrays, which it would overrun.
      if (v < 0) {
        ++marks;
      } else if (v > kLastPiece) {
        reports.Add(rule::kPieces, CellName(x, y) + " holds " + std::to_string(v));
      } else if (v > 0) {
        ++seen[v];
        // For a piece that stands on two cells the later one scanned overwrites the earlier, so
        // these are meaningful only where seen is 1.
        pieceX[v] = x;
        pieceY[v] = y;
        (IsWhitePiece(v) ? whiteSum : blackSum) += x + y;
      }
    }
  for (int n = 1; n <= kLastPiece; ++n)
    if (seen[n] != 1)
      reports.Add(rule::kPieces,
                  "piece " + std::to_string(n) + " stands on " + std::to_string(seen[n]) + " cells");
  if (marks > 0) reports.Add(rule::kMarks, std::to_string(marks) + " marked cells left on the Board");

  // Images.
  for (int n = 1; n <= kLastPiece; ++n) {
    // A missing or doubled piece has no single cell to compare with and has been reported above.
    if (seen[n] != 1) continue;
    // Cells are 600 twips apart, and top shrinks as the rank grows because the screen counts
    // downwards: a1 is at (525, 4725), h8 at (4725, 525).
    const ImagePosition want{600 * pieceX[n] - 75, 5325 - 600 * pieceY[n]};
    const ImagePosition is = screen.images[n];
    if (is != want)
      reports.Add(rule::kImages, "image " + std::to_string(n) + " at (" + std::to_string(is.left) + ", " +
                                     std::to_string(is.top) + "), its cell " +
                                     CellName(pieceX[n], pieceY[n]) + " is at (" + std::to_string(want.left) +
                                     ", " + std::to_string(want.top) + ")");
  }

  CheckRecord(st, screen.record, reports);

  // Labels and progress.
  const std::string white = ProgressCaption("White:", st.WhitesProgress, st.WhitesMoves);
  const std::string black = ProgressCaption("Black:", st.BlacksProgress, st.BlacksMoves);
  if (screen.whiteCaption != white)
    reports.Add(rule::kLabels, "White label \"" + screen.whiteCaption + "\", expected \"" + white + "\"");
  if (screen.blackCaption != black)
    reports.Add(rule::kLabels, "Black label \"" + screen.blackCaption + "\", expected \"" + black + "\"");
  // White progresses as its sum of x + y grows: a move from d1 (4 + 1) to f5 (6 + 5) adds 6.
  if (st.WhitesProgress != whiteSum - kWhiteStartSum)
    reports.Add(rule::kProgress, "WhitesProgress = " + std::to_string(st.WhitesProgress) +
                                     ", the Board gives " + std::to_string(whiteSum - kWhiteStartSum));
  // Black travels the other way, so its sum falls and the subtraction is turned round; progress
  // towards its goal still counts upwards.
  if (st.BlacksProgress != kBlackStartSum - blackSum)
    reports.Add(rule::kProgress, "BlacksProgress = " + std::to_string(st.BlacksProgress) +
                                     ", the Board gives " + std::to_string(kBlackStartSum - blackSum));

  // Selection.
  for (int n = 1; n <= kLastPiece; ++n) {
    // PieceNo means something only while PieceTaken is set; otherwise no image may show the
    // selected picture.
    const bool selected = st.PieceTaken && st.PieceNo == n;
    if (screen.showsSelected[n] != selected)
      reports.Add(rule::kSelection, "image " + std::to_string(n) +
                                        (selected ? " shows its normal picture but is selected"
                                                  : " shows the selected picture but is not selected"));
  }
  // A held piece must belong to the side to move, and nothing may be held once the game is over.
  // The range is tested before the colour is asked.
  if (st.PieceTaken &&
      (st.PieceNo < 1 || st.PieceNo > kLastPiece || IsWhitePiece(st.PieceNo) != st.WhitesTurn || st.GameOver))
    reports.Add(rule::kSelection, "piece " + std::to_string(st.PieceNo) + " is selected but cannot move now");

  // Finish flags and the end of the game.
  bool whiteHome = true, blackHome = true;
  // A side is home when its whole goal area holds its own colour; one goal cell without such a
  // piece clears the flag.
  for (int y = 1; y <= kRanks; ++y)
    for (int x = 1; x <= kFiles; ++x) {
      if (InWhiteGoal(x, y) && !IsWhitePiece(board(x, y))) whiteHome = false;
      if (InBlackGoal(x, y) && !IsBlackPiece(board(x, y))) blackHome = false;
    }
  if (st.WhitesFinished != whiteHome)
    reports.Add(rule::kFinish, std::string("WhitesFinished is ") + (st.WhitesFinished ? "true" : "false") +
                                   (whiteHome ? " with" : " without") + " all twelve White pieces home");
  if (st.BlacksFinished != blackHome)
    reports.Add(rule::kFinish, std::string("BlacksFinished is ") + (st.BlacksFinished ? "true" : "false") +
                                   (blackHome ? " with" : " without") + " all twelve Black pieces home");
  // Compares the flags with one another, not with the Board; a wrong finish flag is reported
  // separately above.
  if (st.GameOver != (st.WhitesFinished && st.BlacksFinished))
    reports.Add(rule::kGameEnd, std::string("GameOver is ") + (st.GameOver ? "true" : "false") +
                                    " while the finish flags are " + (st.WhitesFinished ? "true" : "false") +
                                    " and " + (st.BlacksFinished ? "true" : "false"));

  // Whose move: strict alternation, White first, until a side has finished;
  // then only the other side moves.
  const long lead = st.WhitesMoves - static_cast<long>(st.BlacksMoves);
  const auto turnText = [&] {
    return std::string(st.WhitesTurn ? "White" : "Black") + " to move after " +
           std::to_string(st.WhitesMoves) + " White and " + std::to_string(st.BlacksMoves) + " Black moves";
  };
  // The lead is White's moves minus Black's. In normal play it is 0 with White to move and 1 with
  // Black to move; once a side has finished, the other moves alone and the lead drifts in one
  // direction.
  if (st.GameOver) {
    if (st.WhitesTurn) reports.Add(rule::kTurn, turnText() + " although the game is over");
  } else if (st.WhitesFinished) {
    if (st.WhitesTurn) reports.Add(rule::kTurn, turnText() + " although White has finished");
    // If White finishes on move 40 with Black at 39, the lead is 1 and then falls as Black plays
    // on. A lead of 2 would mean that Black missed a turn.
    if (lead > 1) reports.Add(rule::kTurn, turnText() + ": Black is behind by more than one");
  } else if (st.BlacksFinished) {
    if (!st.WhitesTurn) reports.Add(rule::kTurn, turnText() + " although Black has finished");
    // Black finishes in reply to a White move, so the lead starts at 0 and can only grow while
    // White plays alone.
    if (lead < 0) reports.Add(rule::kTurn, turnText() + ": White is behind");
  } else if (lead != (st.WhitesTurn ? 0 : 1)) {
    reports.Add(rule::kTurn, turnText());
  }

  // A halt of the computer stands for as long as its reason does.
  if (st.Halt == Standstill::NoLegalMove && (st.GameOver || SideHasMove(board, st.WhitesTurn)))
    reports.Add(rule::kStandstill, "halted for want of a move, but the side to move has one");
  // The side to move goes into the key, so the same Board with the other side to move is counted
  // as another position.
  if (st.Halt == Standstill::Repetition && st.Seen.CountOf(KeyOf(board, st.WhitesTurn)) < 3)
    reports.Add(rule::kStandstill, "halted for a repetition of a position seen fewer than three times");

  // A listener knows what a person who sees the board knows.
  if (screen.told) {
    const ToldView& told = *screen.told;
    // 0 stands for no piece, as in ToldView. The -1 that FakeWindow records for a put-down that
    // does not match the pick equals neither 0 nor a piece number, so it is reported.
    const int held = st.PieceTaken ? st.PieceNo : 0;
    if (told.pick != held)
      reports.Add(rule::kNews, "told the pick of piece " + std::to_string(told.pick) + ", but piece " +
                                   std::to_string(held) + " is held");
    if (told.moves != st.WhitesMoves + static_cast<long>(st.BlacksMoves))
      reports.Add(rule::kNews, "told " + std::to_string(told.moves) + " moves of " +
                                   std::to_string(st.WhitesMoves + static_cast<long>(st.BlacksMoves)));
    if (told.ended != st.GameOver)
      reports.Add(rule::kNews, std::string(told.ended ? "told" : "not told") + " the end while GameOver is " +
                                   (st.GameOver ? "true" : "false"));
  }

  return out;
}

}  // namespace kelvora
