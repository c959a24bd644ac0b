#include "game/Game.h"
#include "game/MoveRecord.h"

namespace kelvora {

void Game::WhoseMoveNow() {
  // A loop rather than a call per Black move: after White has finished the
  // computer may make a long series of moves, and the stack must not grow.
  bool seriesOfComputerMoves = false;
  for (;;) {
    st.Halt = Standstill::None;
    st.WhitesTurn = !st.WhitesTurn;
    CalcDestination();
    if (st.BlacksFinished) st.WhitesTurn = true;
    if (st.WhitesFinished) st.WhitesTurn = false;
    st.Seen.Record(KeyOf(st.Board, st.WhitesTurn));

    if (st.WhitesFinished && st.BlacksFinished) {
      st.GameOver = true;
      AppendToRecord(ResultBlock(st.WhitesMoves, st.BlacksMoves));
      win.Happened(
          {.kind = NewsKind::GameEnded, .whitesMoves = st.WhitesMoves, .blacksMoves = st.BlacksMoves});
      win.Beep();
      return;
    }
    if (st.WhitesTurn || !win.OpponentTicked()) return;

    // The computer answering its own move: stop once it goes round in circles.
    // Such a series follows White's last move, so none of its positions (all
    // of White home) came up before it: what counts is the series' own play,
    // or the running "Auto"'s.
    if (seriesOfComputerMoves && PositionRepeated()) {
      StandStill(Standstill::Repetition);
      return;
    }
    if (!ChooseBlackMove()) {
      StandStill(Standstill::NoLegalMove);
      return;
    }
    MarkChosenPiece();
    ShowMovement();
    WriteProtocol();
    TellMove(st.AutoDepth > 0 ? Mover::Auto : Mover::Computer);
    seriesOfComputerMoves = true;
  }
}

void Game::BeginRepetitionCount() {
  st.Seen.Clear();
  st.Seen.Record(KeyOf(st.Board, st.WhitesTurn));
  // A stop for a repetition counted before no longer stands.
  if (st.Halt == Standstill::Repetition) st.Halt = Standstill::None;
}

bool Game::PositionRepeated() const { return st.Seen.CountOf(KeyOf(st.Board, st.WhitesTurn)) >= 3; }

void Game::StandStill(Standstill why) {
  if (st.Halt == Standstill::None) {
    win.Happened({.kind = NewsKind::Halted, .halt = why});
    win.Beep();
  }
  st.Halt = why;
}

}  // namespace kelvora
