// The move check of a clicked cell, and the clearing of marks.

#include <gtest/gtest.h>

#include "checks/Positions.h"
#include "game/Game.h"
#include "support/GameFixture.h"

namespace kelvora {
namespace {

TEST(MoveCheck, AcceptsReachableCellsAndRefusesOthers) {
  // Piece 1 on c1; a chain of three jumps reaches c3, e3 and e5 over c2, d3, e4.
  const Position board = With({{"c1", 1}, {"c2", 2}, {"d3", 13}, {"e4", 14}, {"b1", 3}});
  struct Row {
    const char* to;
    int clickedNo;
    bool legal;
    std::vector<std::pair<const char*, int>> marksLeft;
  } const rows[] = {
      {"d1", 0, true, {{"d1", -10}, {"a1", -1}, {"c3", -1}, {"e3", -2}, {"e5", -3}}},
      {"e5", 0, true, {{"d1", -10}, {"a1", -1}, {"c3", -1}, {"e3", -2}, {"e5", -3}}},
      {"h8", 0, false, {}},
      {"e5", 13, false, {}},  // the cell held a piece when clicked: nothing is marked
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.to);
    WiredGame wired;
    auto& [st, win, clock, rng, game] = wired;
    st.Board = board;
    st.PieceNo = 1;
    st.ClickedNo = r.clickedNo;
    std::tie(st.ToX, st.ToY) = CellAt(r.to);
    st.CellX = 2;
    EXPECT_EQ(game.CheckMove(), r.legal);
    Position want = board;
    for (auto [cell, mark] : r.marksLeft) At(want, cell) = static_cast<Cell>(mark);
    EXPECT_EQ(st.Board, want);
    if (r.clickedNo == 0) {
      EXPECT_EQ(st.FromX, 3);
      EXPECT_EQ(st.FromY, 1);
      EXPECT_EQ(st.CellX, 9);
    } else {
      EXPECT_EQ(st.CellX, 2);  // PointSteps never ran
    }
    EXPECT_TRUE(win.calls.empty());  // the caller beeps, not the check
  }
}

TEST(MoveCheck, EraseMovesClearsOnlyMarks) {
  WiredGame wired;
  auto& [st, win, clock, rng, game] = wired;
  st.Board = StartPosition();
  game.EraseMoves();
  EXPECT_EQ(st.Board, StartPosition());
  At(st.Board, "d5") = -10;
  At(st.Board, "e5") = -3;
  At(st.Board, "a8") = -14;
  st.PieceNo = 5;
  st.FromX = 2;
  game.EraseMoves();
  EXPECT_EQ(st.Board, StartPosition());
  EXPECT_EQ(st.PieceNo, 5);
  EXPECT_EQ(st.FromX, 2);
}

}  // namespace
}  // namespace kelvora
