/*
 * Appends each move's line to the window's record and puts the caret at its end.
 */
#include "game/Game.h"
#include "game/MoveRecord.h"
#include "game/Texts.h"

namespace kelvora {

void Game::WriteProtocol() {
  std::string line = MoveLine(st.PieceNo, MoveNumber(), st.FromX, st.FromY, st.ToX, st.ToY);
  line += texts::kLineEnd;
  AppendToRecord(line);
}

// With 4 moves counted for the side, this one is 5.
int Game::MoveNumber() const { return (IsWhitePiece(st.PieceNo) ? st.WhitesMoves : st.BlacksMoves) + 1; }

void Game::AppendToRecord(const std::string& text) {
  win.AppendRecord(text);
  win.SetRecordCaret(win.RecordText().size());
}

}  // namespace kelvora
