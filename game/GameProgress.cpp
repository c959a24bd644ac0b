/*
 * Books the move just made for the side that owns PieceNo, then looks for a finished side on the
 * Board.
 */
#include "game/CellMasks.h"
#include "game/Game.h"
#include "game/Progress.h"

namespace kelvora {

void Game::CalcDestination() {
  if (st.PieceNo < kFirstBlackPiece) {
    st.WhitesMoves = st.WhitesMoves + 1;
    st.WhitesProgress = st.WhitesProgress + (st.ToX - st.FromX) + (st.ToY - st.FromY);
    win.SetCaption(ProgressLabel::White, ProgressCaption("White:", st.WhitesProgress, st.WhitesMoves));
    // Below 100 the Board is not examined and the finish flag keeps its value.
    if (st.WhitesProgress < 100) return;
    st.WhitesFinished = WhiteHome(st.Board);
  } else {
    st.BlacksMoves = st.BlacksMoves + 1;
    // The differences are reversed, so Black's advance counts up too: g6 to g5 gives (7 - 7) + (6
    // - 5) = 1.
    st.BlacksProgress = st.BlacksProgress + (st.FromX - st.ToX) + (st.FromY - st.ToY);
    win.SetCaption(ProgressLabel::Black, ProgressCaption("Black:", st.BlacksProgress, st.BlacksMoves));
    if (st.BlacksProgress < 100) return;
    st.BlacksFinished = BlackHome(st.Board);
  }
}

}  // namespace kelvora
