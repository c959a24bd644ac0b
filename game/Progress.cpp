#include "game/Progress.h"

#include <cmath>

#include "game/CellMasks.h"
#include "game/Game.h"

namespace kelvora {

std::string SignedNumber(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

int ProgressPercent(int progress) { return static_cast<int>(std::lround(progress / 1.08)); }

std::string ProgressCaption(const char* side, int progress, int moves) {
  return std::string(side) + SignedNumber(ProgressPercent(progress)) + "%" + "      (" + SignedNumber(moves) +
         " moves )";
}

void Game::CalcDestination() {
  if (st.PieceNo < kFirstBlackPiece) {
    st.WhitesMoves = st.WhitesMoves + 1;
    st.WhitesProgress = st.WhitesProgress + (st.ToX - st.FromX) + (st.ToY - st.FromY);
    win.SetCaption(ProgressLabel::White, ProgressCaption("White:", st.WhitesProgress, st.WhitesMoves));
    if (st.WhitesProgress < 100) return;
    st.WhitesFinished = WhiteHome(st.Board);
  } else {
    st.BlacksMoves = st.BlacksMoves + 1;
    st.BlacksProgress = st.BlacksProgress + (st.FromX - st.ToX) + (st.FromY - st.ToY);
    win.SetCaption(ProgressLabel::Black, ProgressCaption("Black:", st.BlacksProgress, st.BlacksMoves));
    if (st.BlacksProgress < 100) return;
    st.BlacksFinished = BlackHome(st.Board);
  }
}

}  // namespace kelvora
