#include "game/Progress.h"

#include <cmath>

namespace kelvora {

std::string SignedNumber(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

int ProgressPercent(int progress) { return static_cast<int>(std::lround(progress / 1.08)); }

std::string ProgressCaption(const char* side, int progress, int moves) {
  return std::string(side) + SignedNumber(ProgressPercent(progress)) + "%" + "      (" + SignedNumber(moves) +
         " moves )";
}

}  // namespace kelvora
