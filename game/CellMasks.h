#pragma once
// Sets of cells as 64-bit masks, for the rules that run thousands of times per
// move. Bit i stands for cell index i of Position (rank-major: a1 is bit 0, h1
// bit 7, a8 bit 56), so ascending bit order is the game's "rank 1 first, file a
// first" scan order. Transposed() turns a mask into file-major order (bit
// (x - 1) * 8 + (y - 1)), the order of the computer players' file-by-file scans.
//
// Masks are read off the cells sixteen at a time with SSE2 (every x86-64 has
// it); elsewhere cell by cell, with the plain loop the tests hold SSE2 to.

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/Directions.h"
#include "game/Position.h"

namespace kelvora {

using CellMask = std::uint64_t;

inline constexpr CellMask kFileA = 0x0101010101010101ull;
inline constexpr CellMask kFileH = 0x8080808080808080ull;

constexpr CellMask BitOf(int index) { return CellMask{1} << index; }

// The cells whose value passes `test`, one cell at a time.
template <typename Test>
constexpr CellMask EachCell(const Position& p, Test test) {
  CellMask mask = 0;
  for (int i = 0; i < kCells; ++i)
    if (test(p.cells[i])) mask |= BitOf(i);
  return mask;
}

// The cells (x, y) for which `in(x, y)` holds.
template <typename Area>
constexpr CellMask AreaMask(Area in) {
  CellMask mask = 0;
  for (int i = 0; i < kCells; ++i)
    if (in(Position::FileOf(i), Position::RankOf(i))) mask |= BitOf(i);
  return mask;
}

inline constexpr CellMask kWhiteGoal = AreaMask(InWhiteGoal);
inline constexpr CellMask kBlackGoal = AreaMask(InBlackGoal);

#if defined(__SSE2__)
// Sixteen cells at a time; `test` gives 0xFF in each byte it accepts.
template <typename Test>
CellMask SixteenAtATime(const Position& p, Test test) {
  CellMask mask = 0;
  for (int at = 0; at < kCells; at += 16) {
    const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.cells.data() + at));
    mask |= CellMask{static_cast<std::uint16_t>(_mm_movemask_epi8(test(cells)))} << at;
  }
  return mask;
}
#endif

// The cells whose value is above `value` or equal to it, or from `low` to
// `high` (low <= high); the marked cells are those below 0.
inline CellMask CellsAbove(const Position& p, Cell value) {
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi8(value);
  return SixteenAtATime(p, [v](__m128i c) { return _mm_cmpgt_epi8(c, v); });
#else
  return EachCell(p, [value](Cell c) { return c > value; });
#endif
}
inline CellMask CellsEqual(const Position& p, Cell value) {
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi8(value);
  return SixteenAtATime(p, [v](__m128i c) { return _mm_cmpeq_epi8(c, v); });
#else
  return EachCell(p, [value](Cell c) { return c == value; });
#endif
}
inline CellMask CellsBetween(const Position& p, Cell low, Cell high) {
#if defined(__SSE2__)
  // Neither below `low` nor above `high`.
  const __m128i atLeast = _mm_set1_epi8(low), atMost = _mm_set1_epi8(high);
  return SixteenAtATime(p, [atLeast, atMost](__m128i c) {
    return _mm_andnot_si128(_mm_or_si128(_mm_cmplt_epi8(c, atLeast), _mm_cmpgt_epi8(c, atMost)),
                            _mm_set1_epi8(-1));
  });
#else
  return EachCell(p, [low, high](Cell c) { return c >= low && c <= high; });
#endif
}
inline CellMask EmptyCells(const Position& p) { return CellsEqual(p, kEmpty); }
inline CellMask MarkedCells(const Position& p) {
#if defined(__SSE2__)
  return SixteenAtATime(p, [](__m128i c) { return _mm_cmplt_epi8(c, _mm_setzero_si128()); });
#else
  return EachCell(p, [](Cell c) { return c < 0; });
#endif
}
inline CellMask PieceCells(const Position& p) { return CellsAbove(p, 0); }
inline CellMask BlackCells(const Position& p) { return CellsAbove(p, kLastWhitePiece); }
inline CellMask WhiteCells(const Position& p) { return CellsBetween(p, 1, kLastWhitePiece); }

// A side has finished when its pieces fill its goal area.
inline bool WhiteHome(const Position& p) { return (WhiteCells(p) & kWhiteGoal) == kWhiteGoal; }
inline bool BlackHome(const Position& p) { return (BlackCells(p) & kBlackGoal) == kBlackGoal; }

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

// Files a up to the n-th (0..8).
constexpr CellMask FilesUpTo(int n) { return kFileA * ((CellMask{1} << n) - 1); }

// Every cell of `m` moved one step along `d`; nothing wraps round an edge (what
// crosses rank 1 or 8 falls off the mask, what crosses file a or h is cut).
// With `d` from the constant table all of this folds into one shift and one
// mask per direction.
constexpr CellMask Shifted(CellMask m, Direction d) {
  const int by = d.dy * kFiles + d.dx;
  const CellMask moved = by >= 0 ? m << by : m >> -by;
  const CellMask wrapped = d.dx >= 0 ? FilesUpTo(d.dx) : FilesUpTo(kFiles) & ~FilesUpTo(kFiles + d.dx);
  return moved & ~wrapped;
}

}  // namespace kelvora
