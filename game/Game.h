#pragma once
// The game's procedures over the shared state. The window owns a GameState and
// a Game, forwards its events to the handlers below, and serves the Game
// through WindowPort; tests and the simulator do the same with fakes.
//
//   GameState state;  FakeWindow window;  FakeClock clock;  ScriptedRandom rng;
//   Game game(state, window, clock, rng);
//   game.Form_Load();
//   game.imgBrd_MouseDown(0, 0, 1800, 3900);  // press on d2
//   game.imgBrd_MouseUp(0, 0, 1800, 3900);    // ...and release: d2 selected
//
// Every move goes through one chain: PointSteps, ShowMovement, WriteProtocol,
// WhoseMoveNow. Window events run in mid-game only where the game asks for
// them (WindowPort::DoEvents, from comAuto_Click) and while a message box of
// ShowMessage or AskYesNo waits for its answer.

#include "game/Clock.h"
#include "game/GameState.h"
#include "game/RandomSource.h"
#include "game/WindowPort.h"

namespace kelvora {

class Game {
 public:
  Game(GameState& state, WindowPort& window, Clock& timeOfDay, RandomSource& random)
      : st(state), win(window), clock(timeOfDay), rng(random) {}

  // Window events.
  void Form_Load();
  void comNewGame_Click();
  void comHint_Click();
  void comAuto_Click();
  void imgBrd_MouseDown(int button, int shift, double xTwips, double yTwips);
  void imgBrd_MouseUp(int button, int shift, double xTwips, double yTwips);
  // The window is going away: every running loop ends and no further move starts.
  void WindowClosing() { st.WindowClosed = true; }

  // Move rules.
  void PointSteps();
  bool CheckMove();
  void EraseMoves();

  // Turn control, progress and the record.
  void WhoseMoveNow();
  void CalcDestination();
  void WriteProtocol();

  // Computer players; each returns false when the side has no legal move, and
  // then leaves the current move as it was.
  bool ChooseBlackMove();
  void CollectBlackMoves();
  void RateBlackMoves();
  bool ChooseWhiteMove();

  // The move animation.
  void ShowMovement();
  void Pause(float span);

  const GameState& State() const { return st; }

 private:
  // The window's modal boxes, with BoxOpen set while they are open.
  void Tell(const std::string& text);
  bool Ask(const std::string& question);
  void AppendToRecord(const std::string& text);
  void RestorePicture(int piece);
  void DropSelection();
  void BeginRepetitionCount();
  bool PositionRepeated() const;
  void StandStill(Standstill why);
  void CompleteComputerMove();
  // PointSteps for the piece a computer player has just chosen.
  void MarkChosenPiece();
  // What PointSteps leaves from a marking.
  void TakeMarking(const Reach& reach);

  GameState& st;
  WindowPort& win;
  Clock& clock;
  RandomSource& rng;
  // The computer players' rating terms, kept between moves.
  PairTerms whiteTerms_, blackTerms_;
  // The marking of every piece of the last choice, and the board it was made on.
  PieceMarkings markings_{};
  Position markedBoard_{};
};

}  // namespace kelvora
