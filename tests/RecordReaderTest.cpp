// The one reader of the move record, which the invariants, the audit of
// simulated games and the test replay all trust: what it takes and what it
// turns away.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checks/RecordReader.h"

namespace kelvora {
namespace {

TEST(RecordReader, MoveLines) {
  struct Case {
    const char* line;
    bool read;
    bool white = false;
    long number = 0;
    CellRef from{}, to{};
  };
  const Case cases[] = {
      {" Whites 1: d2-d4", true, true, 1, {4, 2}, {4, 4}},
      {" Blacks 52: c4-c3", true, false, 52, {3, 4}, {3, 3}},
      {" Whites 123456789: a1-h8", true, true, 123456789, {1, 1}, {8, 8}},
      {" Whites 01: d2-d4", false},          // a leading zero
      {" Whites 0: d2-d4", false},           // no move 0
      {" Whites 1234567890: d2-d4", false},  // more digits than a count reaches
      {" Whites : d2-d4", false},
      {" Whites 1: d2-d2", false},  // no move to its own cell
      {" Whites 1: i2-d4", false},
      {" Whites 1: d0-d4", false},
      {" Whites 1: d2-d9", false},
      {" Whites 1: d2 d4", false},
      {" Whites 1 d2-d4", false},
      {" Whites 1: d2-d4 ", false},
      {" Whites 1: d2-d4\r\n", false},  // the reader hands out lines without their end
      {"Whites 1: d2-d4", false},
      {" Reds 1: d2-d4", false},
      {" -----------------", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<RecordedMove> m = ParseMoveLine(c.line);
    ASSERT_EQ(m.has_value(), c.read);
    if (!m) continue;
    EXPECT_EQ(m->white, c.white);
    EXPECT_EQ(m->number, c.number);
    EXPECT_EQ(std::pair(m->from.x, m->from.y), std::pair(c.from.x, c.from.y));
    EXPECT_EQ(std::pair(m->to.x, m->to.y), std::pair(c.to.x, c.to.y));
  }
}

TEST(RecordReader, ResultLines) {
  struct Case {
    const char* line;
    bool read;
    Winner winner = Winner::None;
    long number = 0;
  };
  const Case cases[] = {
      {" Whites won by 7!", true, Winner::White, 7},
      {" Blacks won by 1!", true, Winner::Black, 1},
      {" Draw game at 40!", true, Winner::Draw, 40},
      {" Whites won!", false},
      {" Whites won by 7", false},
      {" Whites won by 07!", false},
      {" Whites won by -7!", false},
      {" Whites won by 7!\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<ResultLine> r = ParseResultLine(c.line);
    ASSERT_EQ(r.has_value(), c.read);
    if (!r) continue;
    EXPECT_EQ(r->winner, c.winner);
    EXPECT_EQ(r->number, c.number);
  }
}

TEST(RecordReader, Lines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(RecordLines(""), Lines{});
  EXPECT_EQ(RecordLines(" Whites 1: d2-d4\r\n"), Lines{" Whites 1: d2-d4"});
  EXPECT_EQ(RecordLines(" Whites 1: d2-d4\r\n -----------------\r\n Draw game at 1!"),
            (Lines{" Whites 1: d2-d4", " -----------------", " Draw game at 1!"}));
  EXPECT_EQ(RecordLines("a\r\n\r\nb\n"), (Lines{"a", "", "b\n"}));  // a bare LF ends no line

  // Read on from where a reader stopped, as the test replay does while the
  // record grows.
  const std::string record = " Whites 1: d2-d4\r\n Blacks 1: e7-e5\r\n Whi";
  RecordLineReader first(record);
  EXPECT_EQ(first.Next(), " Whites 1: d2-d4");
  RecordLineReader second(record, first.Offset());
  EXPECT_EQ(second.Next(), " Blacks 1: e7-e5");
  EXPECT_EQ(second.Next(), std::nullopt);
  EXPECT_EQ(second.Rest(), " Whi");
}

}  // namespace
}  // namespace kelvora
