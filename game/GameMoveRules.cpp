#include "game/Game.h"
#include "game/Reachability.h"

namespace kelvora {

void Game::PointSteps() { TakeMarking(MarkReachable(st.Board, st.PieceNo)); }

void Game::TakeMarking(const Reach& reach) {
  if (reach.found) {
    st.FromX = reach.fromX;
    st.FromY = reach.fromY;
  }
  // The scan has run past the last file and rank; a mouse press noted there is
  // forgotten.
  st.CellX = 9;
  st.CellY = 9;
}

bool Game::CheckMove() {
  if (st.ClickedNo != 0) return false;
  PointSteps();
  const bool legal = st.Board(st.ToX, st.ToY) != kEmpty;
  if (!legal) EraseMoves();
  return legal;
}

void Game::EraseMoves() { EraseMarks(st.Board); }

}  // namespace kelvora
