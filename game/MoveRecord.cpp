/*
 * Builds the record's texts from plain numbers, without touching the game state: a line for a
 * move, and the closing result drawn from both move counts.
 */
#include "game/MoveRecord.h"

#include <charconv>

#include "game/Position.h"
#include "game/Texts.h"

namespace kelvora {

namespace {

void AppendNumber(std::string& text, int n) {
  // A 32-bit int takes at most 11 characters with its sign, so the conversion cannot run out of
  // room. to_chars writes no terminating null, hence the append by pointer range.
  char digits[16];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void AppendCellName(std::string& text, int x, int y) {
  // File 1 gives 97, the letter a, and file 8 gives 104, the letter h.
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

std::string ResultBlock(int whitesMoves, int blacksMoves) {
  std::string block = std::string(texts::kResultSeparator) + texts::kLineEnd;
  // The side with fewer moves wins by the difference: 40 White moves against 43 give " Whites won
  // by 3!".
  if (whitesMoves < blacksMoves)
    block += " Whites won by " + std::to_string(blacksMoves - whitesMoves) + "!";
  else if (whitesMoves > blacksMoves)
    block += " Blacks won by " + std::to_string(whitesMoves - blacksMoves) + "!";
  else
    block += " Draw game at " + std::to_string(blacksMoves) + "!";
  return block;
}

}  // namespace kelvora
