#pragma once
// The directions a piece moves in, as data: a step goes one cell along a
// direction, a jump two, over the cell between. The marking and the trace of
// a chain both run over this table, so a new direction is one more row.

#include <array>

namespace kelvora {

struct Direction {
  int dx;  // files
  int dy;  // ranks
};

// In the order the trace of a chain tries them: of several cells a hop could
// come from, the one found last is shown, so this order is how games look.
inline constexpr std::array<Direction, 4> kDirections = {{
    {0, +1},  // towards rank 8
    {-1, 0},  // towards file a
    {0, -1},  // towards rank 1
    {+1, 0},  // towards file h
}};

}  // namespace kelvora
