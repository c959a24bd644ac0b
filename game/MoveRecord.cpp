#include "game/MoveRecord.h"

#include "game/Position.h"
#include "game/Texts.h"

namespace kelvora {

std::string MoveLine(int pieceNo, int number, int fromX, int fromY, int toX, int toY) {
  return std::string(IsWhitePiece(pieceNo) ? " Whites " : " Blacks ") + std::to_string(number) + ": " +
         CellName(fromX, fromY) + "-" + CellName(toX, toY);
}

std::string ResultBlock(int whitesMoves, int blacksMoves) {
  std::string block = std::string(texts::kResultSeparator) + texts::kLineEnd;
  if (whitesMoves < blacksMoves)
    block += " Whites won by " + std::to_string(blacksMoves - whitesMoves) + "!";
  else if (whitesMoves > blacksMoves)
    block += " Blacks won by " + std::to_string(whitesMoves - blacksMoves) + "!";
  else
    block += " Draw game at " + std::to_string(blacksMoves) + "!";
  return block;
}

}  // namespace kelvora
