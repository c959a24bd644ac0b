#pragma once
// Every value the game shares between its procedures, in one plain object that
// the window owns. Names are the game's own; start values are those a new game
// sets (values a new game leaves alone start at zero here).

#include <cstdint>
#include <vector>

#include "game/ComputerJudgement.h"
#include "game/Position.h"
#include "game/RepetitionLog.h"
#include "game/Standstill.h"

namespace kelvora {

struct GameState {
  // Game flow.
  Position Board{};
  bool WhitesTurn = true;
  bool GameOver = false;
  bool PieceTaken = false;
  bool WhitesFinished = false;
  bool BlacksFinished = false;
  int WhitesProgress = 0;
  int BlacksProgress = 0;
  int WhitesMoves = 0;
  // Widened from 16 bits: a person moving both sides by hand has no bound on
  // the length of a game, and a counter must never wrap.
  std::int32_t BlacksMoves = 0;

  // The current move.
  int PieceNo = 0;
  int FromX = 0, FromY = 0;
  int ToX = 0, ToY = 0;
  int ClickedNo = 0;

  // The cell of the last mouse press: imgBrd_MouseDown writes it and
  // imgBrd_MouseUp reads it (a release elsewhere is no click). Every marking
  // leaves 9, 9 in it, so a press made before a move was marked is forgotten.
  int CellX = 0, CellY = 0;
  // The base of the computer players' stretched coordinates; Form_Load sets it.
  double WeightBase = 1.45;

  // The computer players' own values.
  // Candidate k is the Board after move Candidates[k - 1]; grown on demand,
  // never shrunk.
  std::vector<Candidate> Candidates;
  int CandCount = 0;
  int BestCand = 0;
  double BestScore = 0.0;
  double Score = 0.0;

  // Guards against a computer that would otherwise play forever.
  RepetitionLog Seen;
  Standstill Halt = Standstill::None;
  int AutoDepth = 0;          // running "Auto" loops
  bool WindowClosed = false;  // set once; every loop of the game ends then
  // A message box or the restart question is open. Its own event loop may
  // still deliver what its modality does not hold back (a screen reader's
  // actions); every handler drops that, as the blocked mouse and keys are.
  bool BoxOpen = false;
};

}  // namespace kelvora
