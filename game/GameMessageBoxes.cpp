/*
 * Holds BoxOpen set while a modal box waits, then puts back the earlier value, so a nested box
 * leaves it set for the outer one.
 */
#include <utility>

#include "game/Game.h"

namespace kelvora {

void Game::Tell(const std::string& text) {
  const bool outer = std::exchange(st.BoxOpen, true);
  win.ShowMessage(text);
  st.BoxOpen = outer;
}

bool Game::Ask(const std::string& question) {
  const bool outer = std::exchange(st.BoxOpen, true);
  const bool yes = win.AskYesNo(question);
  st.BoxOpen = outer;
  return yes;
}

}  // namespace kelvora
