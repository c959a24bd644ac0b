// The cell masks behind the fast rules: every mask against the plain loop over
// the cells, on boards with any cell values; the transpose; the steps.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "checks/Positions.h"
#include "game/CellMasks.h"

namespace kelvora {
namespace {

// Boards of pieces and marks, and boards of arbitrary bytes.
std::vector<Position> SampleBoards() {
  // The fixed seed gives the same boards on each run, so a mismatch can be reproduced.
  std::mt19937 rng(31);
  std::vector<Position> boards = {Position{}, StartPosition()};
  for (int round = 0; round < 400; ++round) {
    Position p;
    for (auto& c : p.cells) {
      // Even rounds draw -16 to 24, the range of marks and pieces. Odd rounds draw -128 to 127,
      // which reaches the ends of a signed byte, where a mask built by byte arithmetic could
      // overflow or mix up signs.
      const int v = round % 2 == 0 ? static_cast<int>(rng() % 41) - 16 : static_cast<int>(rng() % 256) - 128;
      c = static_cast<Cell>(v);
    }
    boards.push_back(p);
  }
  return boards;
}

// One mask function beside the condition it stands for. The condition sees a single cell value as
// an int, so the expected mask owes nothing to the fast code.
struct MaskCase {
  const char* name;
  std::function<CellMask(const Position&)> fast;
  std::function<bool(int)> test;
};

TEST(CellMasks, AgreeWithAPlainScan) {
  // Several rows sit on limits: of the sampled values only 127 is above 126, 5 to 5 is a range of
  // one value, and the two long ranges end at 127 and start at -128.
  const std::vector<MaskCase> cases = {
      {"empty", EmptyCells, [](int v) { return v == 0; }},
      {"marked", MarkedCells, [](int v) { return v < 0; }},
      {"pieces", PieceCells, [](int v) { return v > 0; }},
      {"white", WhiteCells, [](int v) { return v >= 1 && v <= 12; }},
      {"black", BlackCells, [](int v) { return v >= 13; }},
      {"equal 7", [](const Position& p) { return CellsEqual(p, 7); }, [](int v) { return v == 7; }},
      {"equal -10", [](const Position& p) { return CellsEqual(p, kStepMark); },
       [](int v) { return v == -10; }},
      {"above 12", [](const Position& p) { return CellsAbove(p, 12); }, [](int v) { return v > 12; }},
      {"above 126", [](const Position& p) { return CellsAbove(p, 126); }, [](int v) { return v > 126; }},
      {"equal -16", [](const Position& p) { return CellsEqual(p, -16); }, [](int v) { return v == -16; }},
      {"between 13 and 127", [](const Position& p) { return CellsBetween(p, 13, 127); },
       [](int v) { return v >= 13; }},
      {"between -128 and -1", [](const Position& p) { return CellsBetween(p, -128, -1); },
       [](int v) { return v < 0; }},
      {"between 5 and 5", [](const Position& p) { return CellsBetween(p, 5, 5); },
       [](int v) { return v == 5; }},
  };
  const auto boards = SampleBoards();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Position& p : boards) {
      ASSERT_EQ(c.fast(p), EachCell(p, c.test)) << ::testing::PrintToString(p);
    }
  }
}

TEST(CellMasks, TransposeSwapsFileAndRank) {
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y) {
      // The expected bit counts file by file: c2 is x = 3, y = 2, so with 8 ranks it is bit 2 * 8
      // + 1 = 17.
      const CellMask rankMajor = BitOf(Position::IndexOf(x, y));
      EXPECT_EQ(Transposed(rankMajor), BitOf((x - 1) * kRanks + (y - 1))) << CellName(x, y);
    }
  std::mt19937_64 rng(5);
  for (int i = 0; i < 1000; ++i) {
    // Random masks have many bits set at once, so they also catch cells that disturb each other,
    // which the single cells above cannot show.
    const CellMask m = rng();
    EXPECT_EQ(Transposed(Transposed(m)), m);
  }
}

TEST(CellMasks, StepsGoAlongTheirDirectionAndDoNotWrapRoundTheEdges) {
  std::mt19937_64 rng(9);
  for (const Direction d : kDirections) {
    SCOPED_TRACE(::testing::Message() << "direction " << d.dx << ", " << d.dy);
    for (int x = 1; x <= kFiles; ++x)
      for (int y = 1; y <= kRanks; ++y) {
        // A step off the board must give an empty mask. With dx = 1 from file 8 the target is file
        // 9, and a plain bit shift could land on file 1 of a neighbouring rank instead.
        const CellMask want = OnBoard(x + d.dx, y + d.dy) ? BitOf(Position::IndexOf(x + d.dx, y + d.dy)) : 0;
        EXPECT_EQ(Shifted(BitOf(Position::IndexOf(x, y)), d), want) << CellName(x, y);
      }
    // Cells move independently of each other.
    for (int i = 0; i < 100; ++i) {
      const CellMask m = rng();
      // The expected mask is the union of the steps of the single cells, each already checked
      // above.
      CellMask each = 0;
      for (int c = 0; c < kCells; ++c)
        if (m & BitOf(c)) each |= Shifted(BitOf(c), d);
      EXPECT_EQ(Shifted(m, d), each);
    }
  }
}

}  // namespace
}  // namespace kelvora
