#pragma once

#include <cstdint>

namespace kelvora {

// Why the computer declined to go on with a running game.
enum class Standstill : std::uint8_t {
  None,
  Repetition,   // the same position with the same side to move came up a third time
  NoLegalMove,  // the side to move cannot move at all
};

}  // namespace kelvora
