#include "game/Game.h"

#include "game/Texts.h"
#include "game/Twips.h"

namespace kelvora {

void Game::Form_Load() {
  rng.Seed(static_cast<float>(clock.SecondsSinceMidnight()));

  // A piece selected at this moment goes back to its normal picture, so that
  // no piece carries a selection into the new game.
  DropSelection();
  st.WhitesTurn = true;
  st.WhitesFinished = false;
  st.BlacksFinished = false;
  st.WeightBase = 1.45;
  st.GameOver = false;
  st.WhitesProgress = 0;
  st.BlacksProgress = 0;
  st.WhitesMoves = 0;
  st.BlacksMoves = 0;

  win.SetCaption(ProgressLabel::White, texts::kWhiteLabelStart);
  win.SetCaption(ProgressLabel::Black, texts::kBlackLabelStart);
  win.SetRecordText("");

  st.Board = StartPosition();
  // Rank by rank, file a first, the scan meets the pieces in number order.
  int piece = 0;
  for (int y = 1; y <= kRanks; ++y)
    for (int x = 1; x <= kFiles; ++x)
      if (HoldsPiece(st.Board(x, y))) win.MoveImage(++piece, twips::PieceLeft(x), twips::PieceTop(y));

  BeginRepetitionCount();
  st.Halt = Standstill::None;
  win.Happened({.kind = NewsKind::NewGame});
}

void Game::comNewGame_Click() {
  if (st.WindowClosed || st.BoxOpen) return;
  if (!st.GameOver && !Ask(texts::kNewGameQuestion)) return;
  Form_Load();
}

}  // namespace kelvora
