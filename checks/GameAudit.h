#pragma once
// What happened in one simulated game, worked out from what the game left
// behind (its state and its move record) rather than taken on trust.
//
// The record is read line by line and replayed from the start position: every
// move must be a legal move of the side whose turn it was, numbered on from
// that side's last, and the replayed Board must be the game's Board. A game
// counts as finished only when the game says it is over, both goal areas are
// full after exactly the last move, and the result line names the winner and
// margin that the counted moves give. Anything that does not add up is
// reported as inconsistent, with the first thing that did not.

#include <cstdint>
#include <string>
#include <string_view>

#include "checks/RecordReader.h"
#include "game/GameState.h"

namespace kelvora {

enum class Ending { Finished, Repetition, NoMove, MoveLimit, Stalled, Inconsistent };
inline constexpr int kEndings = 6;
// "finished", "repetition", "no-move", "move-limit", "stalled", "inconsistent".
const char* EndingName(Ending ending);

struct GameReport {
  Ending ending = Ending::Inconsistent;
  Winner winner = Winner::None;  // for finished games
  int whiteMoves = 0, blackMoves = 0;
  int longestSeries = 0;         // most consecutive record lines by one side
  std::string problem;           // why the game is inconsistent
  std::uint64_t recordHash = 0;  // of the whole record text
};

std::uint64_t RecordHash(std::string_view record);
// Game `gameIndex`'s share of a run's digest, the sum over its games: equal
// digests mean (all but certainly) every game played exactly the same.
std::uint64_t DigestShare(std::uint64_t gameIndex, std::uint64_t recordHash);

// `moveLimitHit`: the simulator closed the window because the game ran past
// its bound of moves.
GameReport AuditGame(const GameState& st, const std::string& record, bool moveLimitHit);

}  // namespace kelvora
