#pragma once
// The texts of the progress labels.

#include <string>

namespace kelvora {

// The decimal text of v with a sign position: " 5", " 100", "-2".
std::string SignedNumber(int v);

// The whole number nearest to progress / 1.08 (108 is the whole way).
int ProgressPercent(int progress);

// "White: 50%      ( 12 moves )".
std::string ProgressCaption(const char* side, int progress, int moves);

}  // namespace kelvora
