#include "game/Game.h"
#include "game/MoveRecord.h"
#include "game/Texts.h"

namespace kelvora {

void Game::WriteProtocol() {
  const bool white = IsWhitePiece(st.PieceNo);
  const int number = (white ? st.WhitesMoves : st.BlacksMoves) + 1;
  AppendToRecord(MoveLine(st.PieceNo, number, st.FromX, st.FromY, st.ToX, st.ToY) + texts::kLineEnd);
}

void Game::AppendToRecord(const std::string& text) {
  win.AppendRecord(text);
  win.SetRecordCaret(win.RecordText().size());
}

}  // namespace kelvora
