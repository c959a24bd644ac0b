#pragma once
// A game wired to fakes, with helpers to click cells and to lay out positions.

#include <gtest/gtest.h>

#include <string_view>

#include "checks/Positions.h"
#include "checks/RecordReader.h"
#include "checks/WiredGame.h"
#include "game/CellMasks.h"
#include "game/Twips.h"

namespace kelvora::testing {

struct GameFixture : ::testing::Test, WiredGame {
  // Press and release at the centre of a cell, in twips from the board's corner.
  void Click(std::string_view cell, int button = 1) {
    auto [x, y] = CellAt(cell);
    const double X = (x - 1) * 600 + 300, Y = (8 - y) * 600 + 300;
    game.imgBrd_MouseDown(button, 0, X, Y);
    game.imgBrd_MouseUp(button, 0, X, Y);
  }
  void Move(std::string_view from, std::string_view to) {
    Click(from);
    Click(to);
  }

  // A running game in `board`, counters as its pieces give them.
  void StartFrom(const Position& board, bool whitesTurn, int whitesMoves, int blacksMoves) {
    game.Form_Load();
    st.Board = board;
    st.WhitesTurn = whitesTurn;
    st.WhitesMoves = whitesMoves;
    st.BlacksMoves = blacksMoves;
    int white = 0, black = 0;
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        const int v = board(x, y);
        if (v <= 0) continue;
        (IsWhitePiece(v) ? white : black) += x + y;
        win.images[v] = {twips::PieceLeft(x), twips::PieceTop(y)};
      }
    st.WhitesProgress = white - kWhiteStartSum;
    st.BlacksProgress = kBlackStartSum - black;
    st.WhitesFinished = WhiteHome(board);
    st.BlacksFinished = BlackHome(board);
    st.Seen.Clear();
    st.Seen.Record(KeyOf(st.Board, st.WhitesTurn));
    win.moves.clear();
  }

  // Record lines, without their line ends.
  std::vector<std::string> RecordLines() const { return kelvora::RecordLines(win.record); }
};

// Every Black piece shut in by White's twelve: Black has no move at all.
inline constexpr const char* kBlackWalledIn[8] = {". . . . . . . .",  //
                                                  ". . . . . . . W",  //
                                                  ". . . . . . . W",  //
                                                  ". . . . . W W B",  //
                                                  ". . . . . W W B",  //
                                                  ". . . W W B B B",  //
                                                  ". . . W W B B B",  //
                                                  ". . W W B B B B"};

// A circle: a Black piece shut in on g8 among White's pieces at home; neither
// side can ever finish and both computer players shuffle for ever.
inline constexpr const char* kCircle[8] = {". . . . W W B W",  //
                                           ". . . . W W W W",  //
                                           ". . . . W W W W",  //
                                           ". . . . . . . .",  //
                                           ". . . W . . . .",  //
                                           "B B B . . . . .",  //
                                           "B B B B . . . .",  //
                                           "B B B B . . . ."};

}  // namespace kelvora::testing
