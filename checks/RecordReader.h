#pragma once
// The one reader of the move record txtMove, as the game writes it: move lines
// " Whites 12: c3-c4", each ended by CR LF, and once the game is over the
// separator line and the result line " Whites won by 3!", which has no line
// end. The checks read it here rather than through the game's record code, so
// that they do not trust what they check.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora {

inline constexpr std::string_view kRecordLineEnd = "\r\n";
inline constexpr std::string_view kRecordSeparator = " -----------------";

struct CellRef {
  int x = 0, y = 0;  // 1..8, a1 = (1, 1)
};

struct RecordedMove {
  bool white = false;
  long number = 0;  // the side's own count, from 1
  CellRef from, to;
};

enum class Winner { None, White, Black, Draw };

struct ResultLine {
  Winner winner = Winner::None;
  long number = 0;  // the margin, or the moves of a draw
};

// "a1" .. "h8".
std::optional<CellRef> ParseCellName(std::string_view name);
// Side, number without blank or leading zero, two different cells; no line end.
std::optional<RecordedMove> ParseMoveLine(std::string_view line);
// " Whites won by 3!", " Blacks won by 1!", " Draw game at 40!".
std::optional<ResultLine> ParseResultLine(std::string_view line);

// Reads a record line by line from `start` on.
class RecordLineReader {
 public:
  explicit RecordLineReader(std::string_view record, std::size_t start = 0) : record_(record), at_(start) {}

  // The next line ended by a line end, without it; none when no line end is
  // left (what follows the last one is Rest()).
  std::optional<std::string_view> Next() {
    const std::size_t end = record_.find(kRecordLineEnd, at_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = record_.substr(at_, end - at_);
    at_ = end + kRecordLineEnd.size();
    return line;
  }
  std::string_view Rest() const { return record_.substr(at_); }
  std::size_t Offset() const { return at_; }

 private:
  std::string_view record_;
  std::size_t at_;
};

// Every line without its line end, the unended last one too if it is not empty.
std::vector<std::string> RecordLines(std::string_view record);

}  // namespace kelvora
