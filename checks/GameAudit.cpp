/*
 * Judges one simulated game by rebuilding it from its text record and holding the outcome against
 * the game's own state. AuditGame passes each parsed line to Replay::Apply until the separator,
 * the end of the full lines or the first line that does not fit. Board and move counts must agree
 * before GameOver and Halt are used to choose an ending. The two hash functions stand apart: they
 * reduce records to numbers by which runs can be compared.
 */
#include "checks/GameAudit.h"

#include <string_view>

#include "checks/GameSeeds.h"
#include "checks/RecordReader.h"
#include "game/CellMasks.h"
#include "game/Reachability.h"

namespace kelvora {
namespace {

// Built from the record alone, never from GameState, so that comparing the two means something. A
// refused line changes only `problem`: every test in Apply comes before the first write to the
// board or the counters.
struct Replay {
  Position board = StartPosition();
  int white = 0, black = 0;
  int series = 0, longestSeries = 0;
  bool lastWhite = false;  // Black "moved last" before White's first move
  bool bothHome = false;
  std::string problem;

  // Applies one record line; false (and `problem`) when it cannot be the next move.
  bool Apply(const RecordedMove& m, int lineNo) {
    auto fail = [&](const std::string& what) {
      problem = "record line " + std::to_string(lineNo) + ": " + what;
      return false;
    };
    // Needed ahead of the turn test: with both sides home that test would name Black as due and
    // let a further Black move through.
    if (bothHome) return fail("a move after both sides had finished");
    const bool whiteHome = WhiteHome(board), blackHome = BlackHome(board);
    // A side that is home no longer moves, so the other is due every time. While neither is home
    // the sides alternate, and the initial lastWhite = false makes White first.
    const bool whiteDue = whiteHome ? false : blackHome ? true : !lastWhite;
    if (m.white != whiteDue) return fail(std::string("not ") + (m.white ? "White" : "Black") + "'s turn");
    // Each side counts for itself: after 3 White and 2 Black moves, the next Black line must carry
    // number 3.
    if (m.number != (m.white ? white : black) + 1) return fail("numbered out of turn");
    const int piece = board(m.from.x, m.from.y);
    if (m.white ? !IsWhitePiece(piece) : !IsBlackPiece(piece)) return fail("no piece of that side to move");
    // MarkReachable writes its marks into the position it is given, so it works on a copy and
    // `board` stays free of marks.
    Position marked = board;
    MarkReachable(marked, piece);
    if (!IsMark(marked(m.to.x, m.to.y))) return fail("the piece cannot reach that cell");
    // The target is written before the origin is cleared. This relies on ParseMoveLine refusing a
    // move from a cell to itself, which would otherwise wipe the piece off the board.
    board(m.to.x, m.to.y) = static_cast<Cell>(piece);
    board(m.from.x, m.from.y) = kEmpty;
    (m.white ? white : black) += 1;
    // The lines W, B, B, B give 1, 1, 2, 3. A series grows past 1 only after one side is home,
    // since the turn test forces alternation before that.
    series = (series > 0 && m.white == lastWhite) ? series + 1 : 1;
    if (series > longestSeries) longestSeries = series;
    lastWhite = m.white;
    bothHome = WhiteHome(board) && BlackHome(board);
    return true;
  }
};

}  // namespace

std::uint64_t RecordHash(std::string_view record) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the upper bits and make the hash depend on the platform. An empty record hashes to the
  // starting value.
  for (const char c : record) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h;
}

std::uint64_t DigestShare(std::uint64_t gameIndex, std::uint64_t recordHash) {
  // The index goes in so that the share depends on which game had the record: a sum of bare record
  // hashes would stay the same if games 0 and 1 swapped their records.
  return Mix(recordHash ^ Mix(gameIndex));
}

const char* EndingName(Ending ending) {
  switch (ending) {
    case Ending::Finished:
      return "finished";
    case Ending::Repetition:
      return "repetition";
    case Ending::NoMove:
      return "no-move";
    case Ending::MoveLimit:
      return "move-limit";
    case Ending::Stalled:
      return "stalled";
    case Ending::Inconsistent:
      // Leaves the switch for the return below it, so that a value outside the enumeration also
      // gets a name.
      break;
  }
  return "inconsistent";
}

GameReport AuditGame(const GameState& st, const std::string& record, bool moveLimitHit) {
  GameReport report;
  report.recordHash = RecordHash(record);
  // Returns a copy of the report as filled so far. The hash is already set, but a failure inside
  // the reading loop leaves both move counts and the longest series at zero.
  auto inconsistent = [&](std::string why) {
    report.ending = Ending::Inconsistent;
    report.winner = Winner::None;
    report.problem = std::move(why);
    return report;
  };

  RecordLineReader reader(record);
  Replay replay;
  int lineNo = 0;
  bool separator = false;
  while (const auto line = reader.Next()) {
    ++lineNo;
    const auto move = ParseMoveLine(*line);
    if (!move) {
      // The separator is the only line allowed that is not a move. Leaving the loop here keeps the
      // text behind it unread for Rest().
      separator = *line == kRecordSeparator;
      if (!separator)
        return inconsistent("record line " + std::to_string(lineNo) +
                            " is neither a move nor the result block");
      break;
    }
    if (!replay.Apply(*move, lineNo)) return inconsistent(replay.problem);
  }
  report.whiteMoves = replay.white;
  report.blackMoves = replay.black;
  report.longestSeries = replay.longestSeries;

  // After the separator, the result line alone, without a line end.
  const std::string_view result = reader.Rest();
  if (separator && result.find(kRecordLineEnd) != std::string_view::npos)
    return inconsistent("a line end after the result line");
  // Without a separator nothing may follow the last line end, so a move line that was cut short is
  // caught here.
  if (!separator && !result.empty())
    return inconsistent("record line " + std::to_string(lineNo + 1) + " has no line end");
  if (replay.board != st.Board) return inconsistent("the record does not lead to the game's Board");
  if (replay.white != st.WhitesMoves || replay.black != st.BlacksMoves)
    return inconsistent("the record counts " + std::to_string(replay.white) + " + " +
                        std::to_string(replay.black) + " moves, the game " + std::to_string(st.WhitesMoves) +
                        " + " + std::to_string(st.BlacksMoves));

  if (st.GameOver) {
    if (!replay.bothHome) return inconsistent("game over, but not both sides have finished");
    if (!separator) return inconsistent("game over without a result line");
    const auto stated = ParseResultLine(result);
    if (!stated) return inconsistent("unreadable result line \"" + std::string(result) + "\"");
    const int w = replay.white, b = replay.black;
    // Fewer moves win. With 40 White and 43 Black moves White wins by 3; with 41 each it is a
    // draw, and the number stated is 41 itself.
    const Winner counted = w < b ? Winner::White : w > b ? Winner::Black : Winner::Draw;
    const int expected = counted == Winner::White ? b - w : counted == Winner::Black ? w - b : b;
    if (stated->winner != counted || stated->number != expected)
      return inconsistent("result line \"" + std::string(result) + "\" after " + std::to_string(w) +
                          " White and " + std::to_string(b) + " Black moves");
    report.ending = Ending::Finished;
    report.winner = counted;
    return report;
  }

  if (separator) return inconsistent("a result line, but the game is not over");
  if (replay.bothHome) return inconsistent("both sides have finished, but the game is not over");
  // The move limit is asked about first, so it names the ending even when Halt is set as well.
  // None of these endings has a winner.
  if (moveLimitHit) {
    report.ending = Ending::MoveLimit;
  } else if (st.Halt == Standstill::Repetition) {
    report.ending = Ending::Repetition;
  } else if (st.Halt == Standstill::NoLegalMove) {
    report.ending = Ending::NoMove;
  } else {
    return inconsistent("the game neither ended nor stood still");
  }
  return report;
}

}  // namespace kelvora
