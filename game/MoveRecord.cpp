/*
 * Builds the record's texts from plain numbers, without touching the game state: one line per
 * move, and a closing block that compares both sides' move counts.
 */
#include "game/MoveRecord.h"

#include <charconv>

#include "game/Position.h"
#include "game/Texts.h"

namespace kelvora {

namespace {

void AppendNumber(std::string& text, int n) {
  char digits[16];
  // to_chars writes no terminating zero; the returned ptr marks where the digits end.
  text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void AppendCellName(std::string& text, int x, int y) {
  // In ASCII 'a' is 97, so file 1 gives 'a' and file 8 gives 'h'.
  text += static_cast<char>(96 + x);
  AppendNumber(text, y);
}

}  // namespace

std::string MoveLine(int pieceNo, int number, int fromX, int fromY, int toX, int toY) {
  // Built in place, one allocation a move; room for the line end the record
  // adds after it.
  std::string line;
  line.reserve(32);
  line += IsWhitePiece(pieceNo) ? " Whites " : " Blacks ";
  AppendNumber(line, number);
  line += ": ";
  AppendCellName(line, fromX, fromY);
  line += '-';
  AppendCellName(line, toX, toY);
  return line;
}

std::string ResultLineOf(int whitesMoves, int blacksMoves) {
  // Fewer moves win: 30 against 33 gives " Whites won by 3!".
  if (whitesMoves < blacksMoves) return " Whites won by " + std::to_string(blacksMoves - whitesMoves) + "!";
  if (whitesMoves > blacksMoves) return " Blacks won by " + std::to_string(whitesMoves - blacksMoves) + "!";
  return " Draw game at " + std::to_string(blacksMoves) + "!";
}

std::string ResultBlock(int whitesMoves, int blacksMoves) {
  return std::string(texts::kResultSeparator) + texts::kLineEnd + ResultLineOf(whitesMoves, blacksMoves);
}

}  // namespace kelvora
