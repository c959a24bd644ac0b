/*
 * Turns game news into short lines of text, with the kind of news deciding which of its fields are
 * read. Small helpers spell out the enum values, while the wording of moves and results comes from
 * the game's record code and so follows it when it changes. The overload for a list describes the
 * entries one by one and keeps their order.
 */
#include "checks/NewsText.h"

#include "game/MoveRecord.h"

namespace kelvora {

namespace {

// Builds two characters, so it holds for one-digit ranks only: (4, 2) gives 'a' + 3 and '0' + 2,
// "d2".
std::string Cell(int x, int y) { return {static_cast<char>('a' + x - 1), static_cast<char>('0' + y)}; }

const char* MoverName(Mover m) {
  switch (m) {
    case Mover::Player:
      return "player";
    case Mover::Computer:
      return "computer";
    case Mover::Hint:
      return "Hint";
    case Mover::Auto:
      return "Auto";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new enumerator is not handled; the other switches here follow the same pattern.
  return "?";
}

const char* RefusalName(Refusal r) {
  switch (r) {
    case Refusal::None:
      return "None";
    case Refusal::GameIsOver:
      return "GameIsOver";
    case Refusal::BlackIsComputers:
      return "BlackIsComputers";
    case Refusal::NotYourTurn:
      return "NotYourTurn";
    case Refusal::Unreachable:
      return "Unreachable";
    case Refusal::HintNotWhitesTurn:
      return "HintNotWhitesTurn";
    case Refusal::HintAfterTheEnd:
      return "HintAfterTheEnd";
  }
  return "?";
}

// The names bring their own leading blank, so they can be appended directly, and None adds
// nothing: "Auto ended" or "Auto ended (repetition)".
const char* HaltName(Standstill s) {
  switch (s) {
    case Standstill::None:
      return "";
    case Standstill::Repetition:
      return " (repetition)";
    case Standstill::NoLegalMove:
      return " (no legal move)";
  }
  return " (?)";
}

}  // namespace

std::string Described(const News& n) {
  switch (n.kind) {
    case NewsKind::Picked:
      return "picked " + Cell(n.fromX, n.fromY);
    case NewsKind::PutDown:
      return "put down " + Cell(n.fromX, n.fromY);
    case NewsKind::Moved:
      // The record's own line, without its leading blank.
      return std::string(MoverName(n.mover)) + " moved" +
             MoveLine(n.piece, n.number, n.fromX, n.fromY, n.toX, n.toY);
    case NewsKind::Refused: {
      std::string words = std::string("refused ") + RefusalName(n.refusal);
      // Only this refusal concerns a particular pair of cells, so only here are they added; the
      // other refusals are the name alone.
      if (n.refusal == Refusal::Unreachable) words += " " + Cell(n.fromX, n.fromY) + "-" + Cell(n.toX, n.toY);
      return words;
    }
    case NewsKind::NewGame:
      return "new game";
    case NewsKind::AutoStarted:
      return "Auto started";
    case NewsKind::AutoEnded:
      return std::string("Auto ended") + HaltName(n.halt);
    case NewsKind::Halted:
      return std::string("halted") + HaltName(n.halt);
    case NewsKind::GameEnded:
      return "ended:" + ResultLineOf(n.whitesMoves, n.blacksMoves);
  }
  return "?";
}

std::vector<std::string> Described(const std::vector<News>& news) {
  std::vector<std::string> lines;
  lines.reserve(news.size());
  for (const News& n : news) lines.push_back(Described(n));
  return lines;
}

}  // namespace kelvora
