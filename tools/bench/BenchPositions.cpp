/*
 * Plays one simulated game and copies boards out of it through a hook that runs at each move line.
 */
#include "tools/bench/BenchPositions.h"

#include "checks/SimulatedGame.h"

namespace kelvora::bench {
namespace {

constexpr int kMidGameMove = 40;

int PiecesOutsideCorners(const Position& p) {
  int n = 0;
  for (int x = 1; x <= kFiles; ++x)
    for (int y = 1; y <= kRanks; ++y) n += HoldsPiece(p(x, y)) && !InWhiteGoal(x, y) && !InBlackGoal(x, y);
  return n;
}

std::vector<BenchPosition> Build() {
  SimulatedGame game(1, 0, PlayOptions{});
  std::vector<BenchPosition> positions{{"start", StartPosition()}};
  BenchPosition mid{"mid-game", {}}, crowded{"crowded", {}};
  int moves = 0, most = -1;
  // Each move line is written once the Board has moved, marks cleared.
  game.Window().afterMoveLine = [&] {
    ++moves;
    const Position& board = game.State().Board;
    if (moves == kMidGameMove) mid.board = board;
    const int outside = PiecesOutsideCorners(board);
    // Starting from -1, even a count of 0 on the first move fills crowded; ties keep the earlier
    // board.
    if (outside > most) {
      most = outside;
      crowded.board = board;
    }
  };
  game.Play();
  // Copied only now, because the hook fills mid and crowded during Play.
  positions.push_back(mid);
  positions.push_back(crowded);
  return positions;
}

}  // namespace

const std::vector<BenchPosition>& BenchPositions() {
  // Built on first call, since benchmarks register from static initialisers in other files, whose
  // order is not fixed.
  static const std::vector<BenchPosition> positions = Build();
  return positions;
}

}  // namespace kelvora::bench
