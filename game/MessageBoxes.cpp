/*
 * Sets BoxOpen around each modal call, so that the mouse and button handlers return early until
 * the box is answered.
 */
#include "game/Game.h"

namespace kelvora {

void Game::Tell(const std::string& text) {
  st.BoxOpen = true;
  win.ShowMessage(text);
  st.BoxOpen = false;
}

bool Game::Ask(const std::string& question) {
  st.BoxOpen = true;
  const bool yes = win.AskYesNo(question);
  st.BoxOpen = false;
  return yes;
}

}  // namespace kelvora
