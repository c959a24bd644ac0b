#pragma once
// What a person follows of the game, told to the window as it happens, in
// the game's own terms. The window shows the game through the other calls of
// WindowPort; this says what happened, so that a window can put it into
// words (for a listener) without reading its own texts back, and a test can
// hold what a listener is told.
//
//   kind         told                                     fields
//   Picked       a piece is picked up                     piece, from (its cell)
//   PutDown      a pick is dropped without its move       piece, from
//                ("Hint", "Auto", a new game)
//   Moved        a move, once its record line is written  mover, piece, number, from, to
//   Refused      every refusal, before its box or beep    refusal (Unreachable: from, to)
//   NewGame      a new game has been set up
//   AutoStarted  the outermost "Auto" loop begins
//   AutoEnded    ...and ends                              halt (None: the end, or closing)
//   Halted       the computer stops by itself             halt
//   GameEnded    the result line is written               whitesMoves, blacksMoves

#include <cstdint>

#include "game/Standstill.h"

namespace kelvora {

enum class NewsKind : std::uint8_t {
  Picked,
  PutDown,
  Moved,
  Refused,
  NewGame,
  AutoStarted,
  AutoEnded,
  Halted,
  GameEnded,
};

// Who made a move: a click, the computer answering, "Hint", "Auto".
enum class Mover : std::uint8_t { Player, Computer, Hint, Auto };

enum class Refusal : std::uint8_t {
  None,
  GameIsOver,         // a click after the end (a message)
  BlackIsComputers,   // a click on Black while the computer plays it (a message)
  NotYourTurn,        // a click on the other side's piece (a message and a beep)
  Unreachable,        // the picked piece cannot reach the clicked cell (a beep)
  HintNotWhitesTurn,  // "Hint" while Black is to move (a beep)
  HintAfterTheEnd,    // "Hint" once the game is over (a beep)
};

struct News {
  NewsKind kind = NewsKind::NewGame;
  Mover mover = Mover::Player;
  Refusal refusal = Refusal::None;
  Standstill halt = Standstill::None;
  int piece = 0;
  int number = 0;  // of the move, for its side
  int fromX = 0, fromY = 0;
  int toX = 0, toY = 0;
  int whitesMoves = 0, blacksMoves = 0;

  bool operator==(const News&) const = default;
};

}  // namespace kelvora
