#pragma once
// The game's news in a few plain words, so that a test's table of what a
// listener is told reads as a list of lines ("picked d2", "Hint moved
// Whites 2: d1-f5", "refused Unreachable d2-h5") and a failure shows them.

#include <string>
#include <vector>

#include "game/News.h"

namespace kelvora {

std::string Described(const News& news);
std::vector<std::string> Described(const std::vector<News>& news);

}  // namespace kelvora
