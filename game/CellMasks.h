#pragma once
// Sets of cells as 64-bit masks, for the rules that run thousands of times per
// move. Bit i stands for cell index i of Position (rank-major: a1 is bit 0, h1
// bit 7, a8 bit 56), so ascending bit order is the game's "rank 1 first, file a
// first" scan order. Transposed() turns a mask into file-major order (bit
// (x - 1) * 8 + (y - 1)), the order of the computer players' file-by-file scans.
//
// The masks are read off many cells at a time, with SSE2 where the machine has
// it and with plain 64-bit arithmetic otherwise; both give the same masks.

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/Position.h"

namespace kelvora {

using CellMask = std::uint64_t;

inline constexpr CellMask kFileA = 0x0101010101010101ull;
inline constexpr CellMask kFileH = 0x8080808080808080ull;

constexpr CellMask BitOf(int index) { return CellMask{1} << index; }

// How many cells a mask holds (std::popcount may be a library call where the
// machine has no instruction for it).
constexpr int CountOf(CellMask m) {
  m = m - ((m >> 1) & 0x5555555555555555ull);
  m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((m * 0x0101010101010101ull) >> 56);
}

// Plain 64-bit arithmetic, for machines without SSE2: each byte of a word is
// one cell, and a test sets that byte's top bit.
namespace cellbytes {

inline constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

constexpr std::uint64_t Repeated(std::uint8_t byte) { return 0x0101010101010101ull * byte; }

// The top bit of every byte, gathered into bits 0..7 (byte 0 to bit 0).
constexpr unsigned GatherTopBits(std::uint64_t w) {
  return static_cast<unsigned>((((w & kTopBits) >> 7) * 0x0102040810204080ull) >> 56);
}

// Top bit set in each byte whose signed value is at least `least` (1..127).
constexpr std::uint64_t AtLeast(std::uint64_t w, int least) {
  return ((w & kLowBits) + Repeated(static_cast<std::uint8_t>(128 - least))) & ~w & kTopBits;
}
constexpr std::uint64_t Negative(std::uint64_t w) { return w & kTopBits; }
constexpr std::uint64_t Zero(std::uint64_t w) { return ~(AtLeast(w, 1) | w) & kTopBits; }

inline std::uint64_t Word(const Position& p, int rank) {
  std::uint64_t w = 0;
  for (int file = 0; file < kFiles; ++file)
    w |= std::uint64_t{static_cast<std::uint8_t>(p.cells[rank * kFiles + file])} << (8 * file);
  return w;
}

template <typename Test>
CellMask Where(const Position& p, Test test) {
  CellMask mask = 0;
  for (int rank = 0; rank < kRanks; ++rank)
    mask |= CellMask{GatherTopBits(test(Word(p, rank)))} << (rank * kFiles);
  return mask;
}

// `value` 0..126.
inline CellMask Above(const Position& p, Cell value) {
  return Where(p, [value](std::uint64_t w) { return AtLeast(w, value + 1); });
}
inline CellMask Equal(const Position& p, Cell value) {
  return Where(p, [value](std::uint64_t w) { return Zero(w ^ Repeated(static_cast<std::uint8_t>(value))); });
}
// `low` 1..`high`, `high` up to 126.
inline CellMask Between(const Position& p, Cell low, Cell high) {
  return Where(p, [low, high](std::uint64_t w) { return AtLeast(w, low) & ~AtLeast(w, high + 1); });
}
inline CellMask Negatives(const Position& p) { return Where(p, Negative); }

}  // namespace cellbytes

#if defined(__SSE2__)
namespace cellvectors {

// Sixteen cells at a time; `test` gives 0xFF in each byte it accepts.
template <typename Test>
CellMask Where(const Position& p, Test test) {
  CellMask mask = 0;
  for (int at = 0; at < kCells; at += 16) {
    const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.cells.data() + at));
    mask |= CellMask{static_cast<std::uint16_t>(_mm_movemask_epi8(test(cells)))} << at;
  }
  return mask;
}

inline CellMask Above(const Position& p, Cell value) {
  const __m128i v = _mm_set1_epi8(value);
  return Where(p, [v](__m128i c) { return _mm_cmpgt_epi8(c, v); });
}
inline CellMask Equal(const Position& p, Cell value) {
  const __m128i v = _mm_set1_epi8(value);
  return Where(p, [v](__m128i c) { return _mm_cmpeq_epi8(c, v); });
}
inline CellMask Between(const Position& p, Cell low, Cell high) {
  const __m128i below = _mm_set1_epi8(static_cast<char>(low - 1)),
                above = _mm_set1_epi8(static_cast<char>(high + 1));
  return Where(p, [below, above](__m128i c) {
    return _mm_and_si128(_mm_cmpgt_epi8(c, below), _mm_cmpgt_epi8(above, c));
  });
}
inline CellMask Negatives(const Position& p) {
  return Where(p, [](__m128i c) { return _mm_cmplt_epi8(c, _mm_setzero_si128()); });
}

}  // namespace cellvectors
namespace cellscan = cellvectors;
#else
namespace cellscan = cellbytes;
#endif

// The cells whose value is above `value` (0..126), equal to it, or negative;
// or from `low` to `high` (1 <= low <= high <= 126).
inline CellMask CellsAbove(const Position& p, Cell value) { return cellscan::Above(p, value); }
inline CellMask CellsEqual(const Position& p, Cell value) { return cellscan::Equal(p, value); }
inline CellMask CellsBetween(const Position& p, Cell low, Cell high) {
  return cellscan::Between(p, low, high);
}

inline CellMask EmptyCells(const Position& p) { return CellsEqual(p, kEmpty); }
inline CellMask MarkedCells(const Position& p) { return cellscan::Negatives(p); }
inline CellMask PieceCells(const Position& p) { return CellsAbove(p, 0); }
inline CellMask BlackCells(const Position& p) { return CellsAbove(p, kLastWhitePiece); }
// In one scan: the computer rates White's candidates by it.
inline CellMask WhiteCells(const Position& p) { return CellsBetween(p, 1, kLastWhitePiece); }

// Rank-major to file-major and back (a transpose of the 8 x 8 bit matrix).
constexpr CellMask Transposed(CellMask m) {
  CellMask t = 0x0F0F0F0F00000000ull & (m ^ (m << 28));
  m ^= t ^ (t >> 28);
  t = 0x3333000033330000ull & (m ^ (m << 14));
  m ^= t ^ (t >> 14);
  t = 0x5500550055005500ull & (m ^ (m << 7));
  m ^= t ^ (t >> 7);
  return m;
}

// One step in each direction; nothing wraps round an edge.
constexpr CellMask TowardsRank8(CellMask m) { return m << kFiles; }
constexpr CellMask TowardsRank1(CellMask m) { return m >> kFiles; }
constexpr CellMask TowardsFileA(CellMask m) { return (m >> 1) & ~kFileH; }
constexpr CellMask TowardsFileH(CellMask m) { return (m << 1) & ~kFileA; }

}  // namespace kelvora
