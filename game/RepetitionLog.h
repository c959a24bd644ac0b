#pragma once
// How often each position has come up in the current game, by the colours on
// the cells and the side to move (piece numbers do not change what either side
// can do, so they are left out).

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "game/Position.h"

namespace kelvora {

struct PositionKey {
  std::uint64_t white = 0;
  std::uint64_t black = 0;
  bool whiteToMove = true;
  bool operator==(const PositionKey&) const = default;
};

PositionKey KeyOf(const Position& board, bool whiteToMove);

class RepetitionLog {
 public:
  void Clear() { counts_.clear(); }
  // Counts one more occurrence; returns how often it has now come up.
  int Record(const PositionKey& key) { return ++counts_[key]; }
  int CountOf(const PositionKey& key) const {
    auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  struct Hash {
    std::size_t operator()(const PositionKey& k) const {
      std::uint64_t h = k.white * 0x9E3779B97F4A7C15ull ^ (k.black + 0x632BE59BD9B4E019ull + (k.white << 6));
      return static_cast<std::size_t>(h ^ (h >> 29) ^ (k.whiteToMove ? 0x5bd1e995u : 0u));
    }
  };
  std::unordered_map<PositionKey, int, Hash> counts_;
};

}  // namespace kelvora
