#include "game/Game.h"
#include "game/Texts.h"
#include "game/Twips.h"

namespace kelvora {

void Game::Form_Load() {
  rng.Seed(static_cast<float>(clock.SecondsSinceMidnight()));

  // A piece selected at this moment goes back to its normal picture, so that
  // no piece carries a selection into the new game.
  if (st.PieceTaken) RestorePicture(st.PieceNo);
  st.PieceTaken = false;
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

  st.Counter = 0;
  st.Board = Position{};
  auto place = [&](int y0, int x0) {
    for (int y = y0; y < y0 + 3; ++y)
      for (int x = x0; x < x0 + 4; ++x) {
        st.Counter = st.Counter + 1;
        st.Board(x, y) = static_cast<Cell>(st.Counter);
        st.PosLeft = twips::PieceLeft(x);
        st.PosTop = twips::PieceTop(y);
        win.MoveImage(static_cast<int>(st.Counter), st.PosLeft, st.PosTop);
      }
  };
  place(1, 1);  // White: ranks 1..3, files a..d
  place(6, 5);  // Black: ranks 6..8, files e..h

  BeginRepetitionCount();
  st.Halt = Standstill::None;
}

void Game::comNewGame_Click() {
  if (st.WindowClosed || st.BoxOpen) return;
  if (!st.GameOver && !Ask(texts::kNewGameQuestion)) return;
  Form_Load();
}

}  // namespace kelvora
