/*
 * Appends text to the window's record and moves the caret behind it.
 */
#include "game/Game.h"
#include "game/MoveRecord.h"
#include "game/Texts.h"

namespace kelvora {

void Game::WriteProtocol() {
  const bool white = IsWhitePiece(st.PieceNo);
  // The counter still excludes this move: White's first gets 0 + 1 = 1, so this must run before
  // WhoseMoveNow.
  const int number = (white ? st.WhitesMoves : st.BlacksMoves) + 1;
  std::string line = MoveLine(st.PieceNo, number, st.FromX, st.FromY, st.ToX, st.ToY);
  line += texts::kLineEnd;
  AppendToRecord(line);
}

void Game::AppendToRecord(const std::string& text) {
  win.AppendRecord(text);
  win.SetRecordCaret(win.RecordText().size());
}

}  // namespace kelvora
