#pragma once
// How often each position has come up in the current game, by the colours on
// the cells and the side to move (piece numbers do not change what either side
// can do, so they are left out).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/Position.h"

namespace kelvora {

struct PositionKey {
  std::uint64_t white = 0;
  std::uint64_t black = 0;
  bool whiteToMove = true;
  bool operator==(const PositionKey&) const = default;
};

PositionKey KeyOf(const Position& board, bool whiteToMove);

// A table with open addressing in one block that keeps its size when cleared:
// after the first games it allocates nothing.
class RepetitionLog {
 public:
  void Clear() {
    if (used_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
  }
  // Counts one more occurrence; returns how often it has now come up.
  int Record(const PositionKey& key) { return ++SlotFor(key).count; }
  int CountOf(const PositionKey& key) const {
    if (slots_.empty()) return 0;
    return slots_[IndexOf(key, slots_)].count;
  }

 private:
  struct Slot {
    PositionKey key;
    int count = 0;  // 0: an empty slot
  };
  static std::size_t Hash(const PositionKey& k) {
    std::uint64_t h = k.white * 0x9E3779B97F4A7C15ull ^ (k.black + 0x632BE59BD9B4E019ull + (k.white << 6));
    return static_cast<std::size_t>(h ^ (h >> 29) ^ (k.whiteToMove ? 0x5bd1e995u : 0u));
  }
  // The key's slot, or the empty one where it would go (linear probing; the
  // table is never more than half full).
  static std::size_t IndexOf(const PositionKey& key, const std::vector<Slot>& table) {
    const std::size_t mask = table.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (table[i].count != 0 && !(table[i].key == key)) i = (i + 1) & mask;
    return i;
  }
  Slot& SlotFor(const PositionKey& key) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[IndexOf(key, slots_)];
    if (slot.count == 0) {
      slot.key = key;
      ++used_;
    }
    return slot;
  }
  void Grow() {
    std::vector<Slot> bigger(slots_.empty() ? 256 : 2 * slots_.size());
    for (const Slot& s : slots_)
      if (s.count != 0) bigger[IndexOf(s.key, bigger)] = s;
    slots_.swap(bigger);
  }

  std::vector<Slot> slots_;  // a power of two in size
  std::size_t used_ = 0;
};

}  // namespace kelvora
