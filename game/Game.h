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

// Each procedure below says what it does, what it reads and what it leaves.
class Game {
 public:
  Game(GameState& state, WindowPort& window, Clock& timeOfDay, RandomSource& random)
      : st(state), win(window), clock(timeOfDay), rng(random) {}

  // Window events.
  // A new game: seeds the random source from the clock, puts back a selected
  // piece's picture, sets the flags, counters, labels, record and Board to their
  // start and every piece image on its cell. Also serves every restart.
  void Form_Load();
  // Restart: asks first while a game is running, then Form_Load.
  void comNewGame_Click();
  // White to move: drops the selection, the computer moves White through the
  // whole chain; otherwise, or without a White move, a beep.
  void comHint_Click();
  // The computer plays both sides until the game ends, a position comes up a
  // third time or the side to move cannot move; window events run after every
  // move. A press while it runs changes nothing.
  void comAuto_Click();
  // Notes the pressed cell in CellX, CellY.
  void imgBrd_MouseDown(int button, int shift, double xTwips, double yTwips);
  // A release on the pressed cell: selects a piece of the side to move, or moves
  // the selected one there through CheckMove and the chain; refusals beep or
  // tell why. Sets ToX, ToY and ClickedNo.
  void imgBrd_MouseUp(int button, int shift, double xTwips, double yTwips);
  // The window is going away: every running loop ends and no further move starts.
  void WindowClosing() { st.WindowClosed = true; }

  // Move rules.
  // Marks every cell PieceNo can reach; sets FromX, FromY to its cell (kept when
  // no cell holds it) and leaves CellX = CellY = 9.
  void PointSteps();
  // With ClickedNo empty, marks PieceNo's cells and answers whether ToX, ToY is
  // one; the marks stay for ShowMovement when it is, and are erased when not.
  bool CheckMove();
  // Erases every mark on the Board.
  void EraseMoves();

  // Turn control, progress and the record.
  // After a move: passes the turn (a finished side is skipped), runs
  // CalcDestination, notes the position, ends the game with the result lines
  // and a beep; when the computer plays Black, makes Black's moves (chain and
  // all) until White is to move or Black cannot or goes round in circles.
  void WhoseMoveNow();
  // Counts the move of PieceNo from FromX, FromY to ToX, ToY for its side: the
  // move counter, the progress, that side's label and its finish flag.
  void CalcDestination();
  // Appends the record line of the move (PieceNo, From, To, the side's next
  // move number); runs before CalcDestination counts it.
  void WriteProtocol();

  // Computer players; each returns false when the side has no legal move, and
  // then leaves the current move as it was.
  // Black's move by CollectBlackMoves then RateBlackMoves.
  bool ChooseBlackMove();
  // Fills Candidates and CandCount with every Black move; the Board is left
  // unmarked and CellX = CellY = 9.
  void CollectBlackMoves();
  // Rates the candidates with a random base (a coin per candidate for ties) and
  // sets PieceNo, FromX, FromY, ToX, ToY to the best; BestCand, BestScore.
  void RateBlackMoves();
  // White's move, as Black's with the fixed base WeightBase.
  bool ChooseWhiteMove();

  // The move animation.
  // Moves PieceNo's image to ToX, ToY (a chain hop by hop, kHopPause after
  // each hop, traced from the marks), then the piece on the Board, then
  // EraseMoves. The current move is left as it was for WriteProtocol.
  void ShowMovement();
  // Returns once `span` seconds have passed on the clock, across midnight too;
  // no window event runs meanwhile.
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

  GameState& st;
  WindowPort& win;
  Clock& clock;
  RandomSource& rng;
};

}  // namespace kelvora
