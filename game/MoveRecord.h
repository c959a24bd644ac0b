#pragma once
// The lines of the move record. Every line ends with CR LF except the result
// line, which ends the record.

#include <string>

namespace kelvora {

// " Whites 1: c3-c4" (without its line end).
std::string MoveLine(int pieceNo, int number, int fromX, int fromY, int toX, int toY);

// The result line (" Whites won by 3!"), from the final move counts.
std::string ResultLineOf(int whitesMoves, int blacksMoves);
// The separator, CR LF, and the result line.
std::string ResultBlock(int whitesMoves, int blacksMoves);

}  // namespace kelvora
