#include "checks/GameAudit.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "game/CellMasks.h"
#include "game/Reachability.h"

namespace kelvora::sim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = " -----------------";

struct MoveLine {
  bool white = false;
  int number = 0;
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
};

std::optional<int> NumberAt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool CellAt(std::string_view name, int& x, int& y) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return false;
  x = name[0] - 'a' + 1;
  y = name[1] - '0';
  return true;
}

// " Whites 12: c3-c5"
std::optional<MoveLine> ParseMove(std::string_view line) {
  MoveLine m;
  if (line.starts_with(" Whites "))
    m.white = true;
  else if (!line.starts_with(" Blacks "))
    return std::nullopt;
  line.remove_prefix(8);
  const auto colon = line.find(": ");
  if (colon == std::string_view::npos) return std::nullopt;
  const auto number = NumberAt(line.substr(0, colon));
  const std::string_view cells = line.substr(colon + 2);
  if (!number || cells.size() != 5 || cells[2] != '-' || !CellAt(cells.substr(0, 2), m.fromX, m.fromY) ||
      !CellAt(cells.substr(3), m.toX, m.toY))
    return std::nullopt;
  m.number = *number;
  return m;
}

// The winner and margin a result line states: " Whites won by 3!",
// " Blacks won by 1!", " Draw game at 40!".
bool ParseResult(std::string_view line, Winner& winner, int& number) {
  if (!line.ends_with("!")) return false;
  line.remove_suffix(1);
  for (auto [prefix, who] : {std::pair{std::string_view(" Whites won by "), Winner::White},
                             std::pair{std::string_view(" Blacks won by "), Winner::Black},
                             std::pair{std::string_view(" Draw game at "), Winner::Draw}}) {
    if (!line.starts_with(prefix)) continue;
    const auto n = NumberAt(line.substr(prefix.size()));
    if (!n) return false;
    winner = who;
    number = *n;
    return true;
  }
  return false;
}

struct Replay {
  Position board = StartPosition();
  int white = 0, black = 0;
  int series = 0, longestSeries = 0;
  bool lastWhite = false;  // Black "moved last" before White's first move
  bool bothHome = false;
  std::string problem;

  // Applies one record line; false (and `problem`) when it cannot be the next move.
  bool Apply(const MoveLine& m, int lineNo) {
    auto fail = [&](const std::string& what) {
      problem = "record line " + std::to_string(lineNo) + ": " + what;
      return false;
    };
    if (bothHome) return fail("a move after both sides had finished");
    const bool whiteHome = WhiteHome(board), blackHome = BlackHome(board);
    const bool whiteDue = whiteHome ? false : blackHome ? true : !lastWhite;
    if (m.white != whiteDue) return fail(std::string("not ") + (m.white ? "White" : "Black") + "'s turn");
    if (m.number != (m.white ? white : black) + 1) return fail("numbered out of turn");
    const int piece = board(m.fromX, m.fromY);
    if (m.white ? !IsWhitePiece(piece) : !IsBlackPiece(piece)) return fail("no piece of that side to move");
    Position marked = board;
    MarkReachable(marked, piece);
    if (!IsMark(marked(m.toX, m.toY))) return fail("the piece cannot reach that cell");
    board(m.toX, m.toY) = static_cast<Cell>(piece);
    board(m.fromX, m.fromY) = kEmpty;
    (m.white ? white : black) += 1;
    series = (series > 0 && m.white == lastWhite) ? series + 1 : 1;
    if (series > longestSeries) longestSeries = series;
    lastWhite = m.white;
    bothHome = WhiteHome(board) && BlackHome(board);
    return true;
  }
};

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const auto end = text.find(kLineEnd);
    if (end == std::string_view::npos) {
      if (!text.empty()) lines.push_back(text);
      return lines;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + kLineEnd.size());
  }
}

}  // namespace

std::uint64_t RecordHash(std::string_view record) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
  for (const char c : record) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h;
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
      break;
  }
  return "inconsistent";
}

GameReport AuditGame(const GameState& st, const std::string& record, bool moveLimitHit) {
  GameReport report;
  report.recordHash = RecordHash(record);
  auto inconsistent = [&](std::string why) {
    report.ending = Ending::Inconsistent;
    report.winner = Winner::None;
    report.problem = std::move(why);
    return report;
  };

  const std::vector<std::string_view> lines = SplitLines(record);
  Replay replay;
  std::size_t n = 0;
  for (; n < lines.size(); ++n) {
    const auto move = ParseMove(lines[n]);
    if (!move) break;
    if (!replay.Apply(*move, static_cast<int>(n + 1))) return inconsistent(replay.problem);
  }
  report.whiteMoves = replay.white;
  report.blackMoves = replay.black;
  report.longestSeries = replay.longestSeries;

  const bool resultWritten = n < lines.size();
  if (resultWritten && (n + 2 != lines.size() || lines[n] != kSeparator))
    return inconsistent("record line " + std::to_string(n + 1) + " is neither a move nor the result block");
  if (resultWritten && record.ends_with(kLineEnd)) return inconsistent("a line end after the result line");
  if (replay.board != st.Board) return inconsistent("the record does not lead to the game's Board");
  if (replay.white != st.WhitesMoves || replay.black != st.BlacksMoves)
    return inconsistent("the record counts " + std::to_string(replay.white) + " + " +
                        std::to_string(replay.black) + " moves, the game " + std::to_string(st.WhitesMoves) +
                        " + " + std::to_string(st.BlacksMoves));

  if (st.GameOver) {
    if (!replay.bothHome) return inconsistent("game over, but not both sides have finished");
    if (!resultWritten) return inconsistent("game over without a result line");
    Winner stated = Winner::None;
    int number = 0;
    if (!ParseResult(lines[n + 1], stated, number))
      return inconsistent("unreadable result line \"" + std::string(lines[n + 1]) + "\"");
    const int w = replay.white, b = replay.black;
    const Winner counted = w < b ? Winner::White : w > b ? Winner::Black : Winner::Draw;
    const int expected = counted == Winner::White ? b - w : counted == Winner::Black ? w - b : b;
    if (stated != counted || number != expected)
      return inconsistent("result line \"" + std::string(lines[n + 1]) + "\" after " + std::to_string(w) +
                          " White and " + std::to_string(b) + " Black moves");
    report.ending = Ending::Finished;
    report.winner = counted;
    return report;
  }

  if (resultWritten) return inconsistent("a result line, but the game is not over");
  if (replay.bothHome) return inconsistent("both sides have finished, but the game is not over");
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

}  // namespace kelvora::sim
