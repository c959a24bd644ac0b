// The cell masks behind the fast rules: every mask against a plain scan of the
// cells, on boards with any cell values, by both ways of reading them; the
// transpose and the count; and the rater that remembers distances against the
// plain rating, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/CellMasks.h"
#include "game/ComputerPlayer.h"
#include "support/Positions.h"

namespace kelvora {
namespace {

CellMask Scan(const Position& p, const std::function<bool(int)>& test) {
  CellMask m = 0;
  for (int i = 0; i < kCells; ++i)
    if (test(p.cells[i])) m |= BitOf(i);
  return m;
}

// Boards of pieces and marks, and boards of arbitrary bytes.
std::vector<Position> SampleBoards() {
  std::mt19937 rng(31);
  std::vector<Position> boards = {Position{}, StartPosition()};
  for (int round = 0; round < 400; ++round) {
    Position p;
    for (auto& c : p.cells) {
      const int v = round % 2 == 0 ? static_cast<int>(rng() % 41) - 16 : static_cast<int>(rng() % 256) - 128;
      c = static_cast<Cell>(v);
    }
    boards.push_back(p);
  }
  return boards;
}

struct MaskCase {
  const char* name;
  std::function<CellMask(const Position&)> fast;
  std::function<bool(int)> test;
};

TEST(CellMasks, AgreeWithAPlainScan) {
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
      // The plain 64-bit way, which machines without SSE2 use.
      {"bytes: above 0", [](const Position& p) { return cellbytes::Above(p, 0); },
       [](int v) { return v > 0; }},
      {"bytes: above 12", [](const Position& p) { return cellbytes::Above(p, 12); },
       [](int v) { return v > 12; }},
      {"bytes: above 126", [](const Position& p) { return cellbytes::Above(p, 126); },
       [](int v) { return v > 126; }},
      {"bytes: equal 0", [](const Position& p) { return cellbytes::Equal(p, 0); },
       [](int v) { return v == 0; }},
      {"bytes: equal 24", [](const Position& p) { return cellbytes::Equal(p, 24); },
       [](int v) { return v == 24; }},
      {"bytes: equal -16", [](const Position& p) { return cellbytes::Equal(p, -16); },
       [](int v) { return v == -16; }},
      {"bytes: negative", cellbytes::Negatives, [](int v) { return v < 0; }},
      {"bytes: between 1 and 12", [](const Position& p) { return cellbytes::Between(p, 1, 12); },
       [](int v) { return v >= 1 && v <= 12; }},
      {"bytes: between 13 and 126", [](const Position& p) { return cellbytes::Between(p, 13, 126); },
       [](int v) { return v >= 13 && v <= 126; }},
      {"between 5 and 5", [](const Position& p) { return CellsBetween(p, 5, 5); },
       [](int v) { return v == 5; }},
  };
  const auto boards = SampleBoards();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Position& p : boards) {
      ASSERT_EQ(c.fast(p), Scan(p, c.test)) << ::testing::PrintToString(p);
    }
  }
}

TEST(CellMasks, TransposeSwapsFileAndRank) {
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y) {
      const CellMask rankMajor = BitOf(Position::IndexOf(x, y));
      EXPECT_EQ(Transposed(rankMajor), BitOf((x - 1) * kRanks + (y - 1))) << CellName(x, y);
    }
  std::mt19937_64 rng(5);
  for (int i = 0; i < 1000; ++i) {
    const CellMask m = rng();
    EXPECT_EQ(Transposed(Transposed(m)), m);
    EXPECT_EQ(CountOf(m), std::popcount(m));
  }
  EXPECT_EQ(CountOf(0), 0);
  EXPECT_EQ(CountOf(~CellMask{0}), 64);
}

TEST(CellMasks, StepsDoNotWrapRoundTheEdges) {
  const CellMask a1 = BitOf(Position::IndexOf(1, 1)), h8 = BitOf(Position::IndexOf(8, 8));
  EXPECT_EQ(TowardsFileA(a1), 0u);
  EXPECT_EQ(TowardsRank1(a1), 0u);
  EXPECT_EQ(TowardsFileH(h8), 0u);
  EXPECT_EQ(TowardsRank8(h8), 0u);
  EXPECT_EQ(TowardsFileH(a1), BitOf(Position::IndexOf(2, 1)));
  EXPECT_EQ(TowardsRank8(a1), BitOf(Position::IndexOf(1, 2)));
  EXPECT_EQ(TowardsFileA(BitOf(Position::IndexOf(1, 5))), 0u);
  EXPECT_EQ(TowardsFileH(BitOf(Position::IndexOf(8, 4))), 0u);
}

// One rater over many planes gives, bit for bit, what the plain rating gives
// each plane alone, whatever it has worked out in advance or for the planes
// before; so does a table of every term.
TEST(CellMasks, RaterGivesThePlainRatingBitForBit) {
  std::mt19937 rng(12);
  std::array<int, kCells> order{};
  for (int i = 0; i < kCells; ++i) order[i] = i;
  for (const Side side : {Side::White, Side::Black}) {
    for (const double base : {1.0, 1.45, 1.5, 1.9999}) {
      const Stretch stretch = StretchFor(side, base);
      const PlaneRater rater(side, stretch);
      const TermTable table(side, stretch);
      for (int round = 0; round < 300; ++round) {
        std::shuffle(order.begin(), order.end(), rng);
        Position plane;
        // Now and then fewer pieces than free goal cells, or more.
        const int pieces = round % 5 == 0 ? static_cast<int>(rng() % 25) : 24;
        for (int n = 1; n <= pieces; ++n) plane.cells[order[n - 1]] = static_cast<Cell>(n);
        const double plain = RatePlane(plane, side, stretch);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(rater.Rate(plane)), std::bit_cast<std::uint64_t>(plain))
            << ::testing::PrintToString(plane);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(table.Rate(plane)), std::bit_cast<std::uint64_t>(plain))
            << ::testing::PrintToString(plane);
      }
    }
  }
}

}  // namespace
}  // namespace kelvora
