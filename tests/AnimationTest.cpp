// The move shown hop by hop: the traced path, the pauses, and the move on the Board.

#include <gtest/gtest.h>

#include "checks/LongChains.h"
#include "game/Twips.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

using testing::GameFixture;

ImagePosition PlaceOf(const char* cell) {
  auto [x, y] = CellAt(cell);
  return {twips::PieceLeft(x), twips::PieceTop(y)};
}

struct Hop {
  ImagePosition place;
  double time;
};

struct AnimationFixture : GameFixture {
  std::vector<Hop> hops;
  AnimationFixture() {
    win.onMoveImage = [this](int n) { hops.push_back({win.images[n], clock.now}); };
  }
  // Marks, shows and carries out the move of `piece` to `to`.
  void Show(const Position& board, int piece, const char* to) {
    st.Board = board;
    st.PieceNo = piece;
    std::tie(st.ToX, st.ToY) = CellAt(to);
    game.PointSteps();
    hops.clear();
    game.ShowMovement();
  }
};

TEST_F(AnimationFixture, StepsAndSingleJumpsGoStraightThereWithoutPause) {
  const Position board = With({{"c3", 1}, {"c4", 2}});
  for (const char* to : {"d3", "c5"}) {
    SCOPED_TRACE(to);
    const double start = clock.now;
    Show(board, 1, to);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_EQ(hops[0].place, PlaceOf(to));
    EXPECT_EQ(clock.now, start);
    EXPECT_EQ(At(st.Board, to), 1);
    EXPECT_EQ(At(st.Board, "c3"), 0);
    for (Cell c : st.Board.cells) EXPECT_GE(c, 0);
  }
}

TEST_F(AnimationFixture, TwoRoutesPreferTheOneTowardsRankOne) {
  // c1 with c2, d1, d3, e2 around: e3 is two jumps away via c3 or via e1.
  const Position board = With({{"c1", 1}, {"c2", 2}, {"d1", 3}, {"d3", 4}, {"e2", 5}});
  st.Board = board;
  st.PieceNo = 1;
  game.PointSteps();
  EXPECT_EQ(At(st.Board, "e3"), -2);
  EXPECT_EQ(At(st.Board, "c3"), -1);
  EXPECT_EQ(At(st.Board, "e1"), -1);
  game.EraseMoves();

  const double start = clock.now;
  Show(board, 1, "e3");
  ASSERT_EQ(hops.size(), 2u);
  EXPECT_EQ(hops[0].place, PlaceOf("e1"));
  EXPECT_EQ(hops[1].place, PlaceOf("e3"));
  EXPECT_DOUBLE_EQ(hops[0].time, start);
  // The one place that says how long a hop lasts on the screen; the other
  // tests go by kHopPause.
  EXPECT_NEAR(hops[1].time - hops[0].time, 0.25, 1e-9);  // a quarter of a second after the first hop
  EXPECT_NEAR(clock.now - hops[1].time, 0.25, 1e-9);     // ...and after the last
  EXPECT_EQ(At(st.Board, "e3"), 1);
  EXPECT_EQ(At(st.Board, "c1"), 0);
  for (Cell c : st.Board.cells) EXPECT_GE(c, 0);
  EXPECT_EQ(win.doEventsCalls, 0);
}

TEST_F(AnimationFixture, AHopPassesOverAPiece) {
  // d4 with d5, e4, e6 around: f6 is two jumps away, via d6 over e6. f4, one
  // jump away too, lies two cells from f6 across the empty f5: no hop of the
  // path, though the trace looks at it after d6.
  const Position board = With({{"d4", 1}, {"d5", 2}, {"e4", 3}, {"e6", 4}});
  st.Board = board;
  st.PieceNo = 1;
  game.PointSteps();
  EXPECT_EQ(At(st.Board, "f6"), -2);
  EXPECT_EQ(At(st.Board, "d6"), -1);
  EXPECT_EQ(At(st.Board, "f4"), -1);
  EXPECT_EQ(At(st.Board, "f5"), 0);
  game.EraseMoves();

  Show(board, 1, "f6");
  ASSERT_EQ(hops.size(), 2u);
  EXPECT_EQ(hops[0].place, PlaceOf("d6"));
  EXPECT_EQ(hops[1].place, PlaceOf("f6"));
}

TEST_F(AnimationFixture, LongChainsAreShownHopByHop) {
  for (int n : {3, 9, 10, 15}) {
    SCOPED_TRACE(n);
    const Position board = Snake(n);
    const double start = clock.now;
    Show(board, 1, kSnakeLandings[n]);
    ASSERT_EQ(static_cast<int>(hops.size()), n);
    for (int j = 1; j <= n; ++j) EXPECT_EQ(hops[j - 1].place, PlaceOf(kSnakeLandings[j])) << j;
    EXPECT_NEAR(clock.now - start, n * double{kHopPause}, 1e-9);
    EXPECT_EQ(At(st.Board, kSnakeLandings[n]), 1);
    EXPECT_EQ(At(st.Board, "a1"), 0);
    for (Cell c : st.Board.cells) EXPECT_GE(c, 0);
  }
}

TEST_F(GameFixture, PauseLastsItsSpanAcrossMidnightAndNapsBetweenReadings) {
  struct {
    double start;
  } const rows[] = {{12 * 3600.0}, {86399.9}, {86399.999}};
  for (auto r : rows) {
    clock.now = r.start;
    clock.ForgetNaps();
    game.Pause(kHopPause);
    EXPECT_GE(clock.TotalNapped(), kHopPause - 1e-9) << r.start;
    EXPECT_LE(clock.TotalNapped(), kHopPause + 1e-9) << r.start;
    EXPECT_GT(clock.napCount, 5u);  // short naps, not one long sleep
  }
  // A clock that only moves in coarse ticks: the pause ends on the first
  // reading at or after its span.
  clock.now = 100.0;
  clock.readingStep = 0.1;
  clock.ForgetNaps();
  game.Pause(kHopPause);
  const double lastReading = clock.now - clock.readingStep;
  EXPECT_GE(lastReading - 100.0, kHopPause);
  EXPECT_LE(lastReading - 100.0, kHopPause + 0.1);
  EXPECT_EQ(win.doEventsCalls, 0);
}

}  // namespace
}  // namespace kelvora
