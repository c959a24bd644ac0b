/*
 * Builds the label texts from a percentage and a move count, both written through one helper that
 * keeps a sign column.
 */
#include "game/Progress.h"

#include <charconv>
#include <cmath>

namespace kelvora {

namespace {

void AppendSignedNumber(std::string& text, int v) {
  char digits[16];
  // The blank stays for 5, giving " 5"; for -2 the text starts here and the minus overwrites it.
  digits[0] = ' ';
  char* const start = v >= 0 ? digits + 1 : digits;
  text.append(digits, std::to_chars(start, digits + sizeof digits, v).ptr);
}

}  // namespace

std::string SignedNumber(int v) {
  std::string text;
  AppendSignedNumber(text, v);
  return text;
}

// A progress of 54 gives 50.
int ProgressPercent(int progress) { return static_cast<int>(std::lround(progress / 1.08)); }

std::string ProgressCaption(const char* side, int progress, int moves) {
  // Built in place: the labels change with every move.
  std::string caption;
  caption.reserve(48);
  caption += side;
  AppendSignedNumber(caption, ProgressPercent(progress));
  caption += "%      (";
  AppendSignedNumber(caption, moves);
  caption += " moves )";
  return caption;
}

}  // namespace kelvora
