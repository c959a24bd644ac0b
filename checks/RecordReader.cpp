/*
 * Turns the text of a move record back into values. Each parser demands the exact form and returns
 * nullopt for anything else, without saying why. They judge form alone: whether a move is legal or
 * rightly numbered is left to the callers.
 */
#include "checks/RecordReader.h"

#include <utility>

namespace kelvora {
namespace {

// Decimal digits without a leading zero, at most nine of them.
std::optional<long> NumberAt(std::string_view text) {
  // Nine digits reach 999,999,999 at most, which fits even a 32-bit long, so the sum below cannot
  // overflow. Refusing a leading zero also refuses the number 0.
  if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<CellRef> ParseCellName(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
    return std::nullopt;
  // Files and ranks both count from 1: "c4" gives x = 3, y = 4.
  return CellRef{name[0] - 'a' + 1, name[1] - '0'};
}

std::optional<RecordedMove> ParseMoveLine(std::string_view line) {
  RecordedMove m;
  if (line.starts_with(" Whites "))
    m.white = true;
  else if (!line.starts_with(" Blacks "))
    return std::nullopt;
  // Both prefixes are eight characters long, so one cut serves either side.
  line.remove_prefix(8);
  // ": c3-c4" closes the line.
  if (line.size() < 8) return std::nullopt;
  // The tail has a fixed width of seven, so the number is whatever stands before it: "12: c3-c4"
  // splits into "12" and ": c3-c4". The size test above leaves at least one character for the
  // number.
  const std::string_view cells = line.substr(line.size() - 7);
  if (!cells.starts_with(": ") || cells[4] != '-') return std::nullopt;
  const auto number = NumberAt(line.substr(0, line.size() - 7));
  const auto from = ParseCellName(cells.substr(2, 2)), to = ParseCellName(cells.substr(5, 2));
  if (!number || !from || !to || (from->x == to->x && from->y == to->y)) return std::nullopt;
  m.number = *number;
  m.from = *from;
  m.to = *to;
  return m;
}

std::optional<ResultLine> ParseResultLine(std::string_view line) {
  if (!line.ends_with("!")) return std::nullopt;
  line.remove_suffix(1);
  for (auto [prefix, who] : {std::pair{std::string_view(" Whites won by "), Winner::White},
                             std::pair{std::string_view(" Blacks won by "), Winner::Black},
                             std::pair{std::string_view(" Draw game at "), Winner::Draw}}) {
    if (!line.starts_with(prefix)) continue;
    // NumberAt must accept all that remains, so stray text between the number and the exclamation
    // mark makes the line unreadable.
    const auto n = NumberAt(line.substr(prefix.size()));
    if (!n) return std::nullopt;
    return ResultLine{who, *n};
  }
  return std::nullopt;
}

std::vector<std::string> RecordLines(std::string_view record) {
  std::vector<std::string> lines;
  RecordLineReader reader(record);
  while (const auto line = reader.Next()) lines.emplace_back(*line);
  // The result line has no line end, so Next() does not deliver it; it is added here as the last
  // line. Nothing is added when the record stops at a line end.
  if (!reader.Rest().empty()) lines.emplace_back(reader.Rest());
  return lines;
}

}  // namespace kelvora
