#include "game/Game.h"

namespace kelvora {

void Game::CompleteComputerMove(Mover by) {
  MarkChosenPiece();
  ShowMovement();
  WriteProtocol();
  TellMove(by);
  WhoseMoveNow();
}

void Game::comHint_Click() {
  if (st.WindowClosed || st.BoxOpen) return;
  if (!st.WhitesTurn) {
    Refuse(st.GameOver ? Refusal::HintAfterTheEnd : Refusal::HintNotWhitesTurn);
    win.Beep();
    return;
  }
  // The computer moves now; a piece the player had picked is put down again.
  DropSelection();
  if (!ChooseWhiteMove()) {
    StandStill(Standstill::NoLegalMove);
    return;
  }
  CompleteComputerMove(Mover::Hint);
}

void Game::comAuto_Click() {
  // A press while a loop runs changes nothing that can be seen: that loop
  // already plays the same moves with the same events between them, and the
  // stack stays flat however often the button is pressed.
  if (st.AutoDepth > 0 || st.BoxOpen) return;
  ++st.AutoDepth;
  // The stop on a third repetition keeps the computer from playing for ever
  // by itself: only what this loop plays counts, from the position in front
  // of it on. Moves by hand before it never count (a restart inside it begins
  // the count again from the new start).
  BeginRepetitionCount();
  // A press once the game is over plays nothing, and is no "Auto" to follow.
  const bool plays = !st.GameOver && !st.WindowClosed;
  if (plays) win.Happened({.kind = NewsKind::AutoStarted});
  while (!st.GameOver && !st.WindowClosed) {
    DropSelection();
    if (PositionRepeated()) {
      StandStill(Standstill::Repetition);
      break;
    }
    const bool found = st.WhitesTurn ? ChooseWhiteMove() : ChooseBlackMove();
    if (!found) {
      StandStill(Standstill::NoLegalMove);
      break;
    }
    CompleteComputerMove(Mover::Auto);
    win.DoEvents();
  }
  --st.AutoDepth;
  if (plays) win.Happened({.kind = NewsKind::AutoEnded, .halt = st.Halt});
}

}  // namespace kelvora
