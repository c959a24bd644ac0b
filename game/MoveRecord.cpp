#include "game/MoveRecord.h"

#include "game/Game.h"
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

void Game::WriteProtocol() {
  const bool white = IsWhitePiece(st.PieceNo);
  const int number = (white ? st.WhitesMoves : st.BlacksMoves) + 1;
  AppendToRecord(MoveLine(st.PieceNo, number, st.FromX, st.FromY, st.ToX, st.ToY) + texts::kLineEnd);
}

void Game::AppendToRecord(const std::string& text) {
  win.SetRecordText(win.RecordText() + text);
  win.SetRecordCaret(win.RecordText().size());
}

}  // namespace kelvora
