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

// The pause after each hop of a jump chain, in seconds.
inline constexpr float kHopPause = 0.25f;

// One line per procedure: what it does, reads and leaves.
class Game {
 public:
  Game(GameState& state, WindowPort& window, Clock& timeOfDay, RandomSource& random)
      : st(state), win(window), clock(timeOfDay), rng(random) {}

  // Window events.
  // New game, also every restart: seeds from the clock; flags, counters, labels, record, Board, images.
  void Form_Load();
  // Restart: asks Yes/No first while the game is running, then Form_Load.
  void comNewGame_Click();
  // White to move: drops the selection, the computer plays White's move and its chain; else a beep.
  void comHint_Click();
  // Computer plays both sides to the end, a third repetition or no move; events run after every move.
  void comAuto_Click();
  // Notes the pressed cell in CellX, CellY.
  void imgBrd_MouseDown(int button, int shift, double xTwips, double yTwips);
  // Release on the pressed cell: selects a piece or moves the selected one (sets ToX, ToY, ClickedNo).
  void imgBrd_MouseUp(int button, int shift, double xTwips, double yTwips);
  // The window is going away: every running loop ends and no further move starts.
  void WindowClosing() { st.WindowClosed = true; }

  // Move rules.
  // Marks PieceNo's destinations; sets FromX, FromY (kept if no cell holds it), leaves CellX = CellY = 9.
  void PointSteps();
  // ClickedNo empty: marks, answers whether ToX, ToY is a destination, erases the marks when it is not.
  bool CheckMove();
  // Erases every mark on the Board.
  void EraseMoves();

  // Turn control, progress and the record.
  // Passes the turn, CalcDestination, ends the game; plays Black's answers when the computer plays it.
  void WhoseMoveNow();
  // Counts the move of PieceNo (From to To) for its side: moves, progress, its label and finish flag.
  void CalcDestination();
  // Appends the move's record line, numbered before CalcDestination counts it.
  void WriteProtocol();

  // Computer players; each returns false when the side has no legal move, and
  // then leaves the current move as it was.
  // Black's move: CollectBlackMoves, then RateBlackMoves.
  bool ChooseBlackMove();
  // Every Black move into Candidates, CandCount; leaves the Board unmarked and CellX = CellY = 9.
  void CollectBlackMoves();
  // Rates the candidates on a random base, a coin per tie; the best into PieceNo, From, To.
  void RateBlackMoves();
  // White's move as Black's, on the fixed base WeightBase.
  bool ChooseWhiteMove();

  // The move animation.
  // Image to ToX, ToY (a chain hop by hop), the piece on the Board, EraseMoves; the move stays as it was.
  void ShowMovement();
  // Returns once `span` seconds have passed, across midnight too; no window event runs meanwhile.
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
  void CompleteComputerMove(Mover by);
  // The news of a pick (Picked, PutDown) and of the move just written.
  void TellPick(NewsKind kind);
  void TellMove(Mover by);
  void Refuse(Refusal why);
  // The number the record gives the move of PieceNo, before CalcDestination counts it.
  int MoveNumber() const;
  // PointSteps for the piece just chosen: the choice's own marking of it, while the Board is unchanged.
  void MarkChosenPiece();
  // What PointSteps leaves after a marking: FromX, FromY (if a cell holds the piece), CellX = CellY = 9.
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
