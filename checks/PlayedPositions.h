#pragma once
// Positions the computer really meets, for the benchmarks and for the counts
// of the rules (tests/RuleCountsTest.cpp): taken once from the simulator's
// game 0 of seed 1, against the computer, and written out here, so that a
// change to how the game plays moves neither the benchmarks' positions nor
// the counts. The pieces are numbered as FromPicture numbers them.

#include <string>
#include <vector>

#include "checks/Positions.h"

namespace kelvora {

// After move 40 of the record.
inline constexpr const char* kMidGame[8] = {". . . . B . . .",  //
                                            ". . . B B . . .",  //
                                            ". . W B B B . .",  //
                                            ". W W B W . W .",  //
                                            ". W . W W B B .",  //
                                            ". W B W B B . .",  //
                                            ". . W W . . . .",  //
                                            ". . . . . . . ."};

// The first position of that game with the most pieces outside both corners.
inline constexpr const char* kCrowded[8] = {". . . . B . . .",  //
                                            ". . . B B . . .",  //
                                            ". . W B B . . .",  //
                                            ". W W B W B W .",  //
                                            ". W W W W B B .",  //
                                            ". W B W B B . .",  //
                                            ". . . W . . . .",  //
                                            ". . . . . . . ."};

struct NamedPosition {
  std::string name;
  Position board;
};

// "start", "mid-game" and "crowded".
inline const std::vector<NamedPosition>& PlayedPositions() {
  static const std::vector<NamedPosition> positions = {
      {"start", StartPosition()}, {"mid-game", FromPicture(kMidGame)}, {"crowded", FromPicture(kCrowded)}};
  return positions;
}

}  // namespace kelvora
