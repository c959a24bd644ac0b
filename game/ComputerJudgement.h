#pragma once
// The computer players' judgement as plain functions.
//
// Candidate k is the position after the k-th legal move of the side, pieces in
// number order and, per piece, destinations rank 1 first, file a first. It is
// kept as the move that makes it from the Board, not as a copy of the Board.
// A candidate is rated by pairing the n-th straggler (a piece outside its goal
// area, file-major over the whole board) with the n-th free goal cell
// (file-major over the goal area) and adding the distances between them on
// stretched coordinates, in straggler order. Lower is better. Only the rated
// side's own pieces count, so a rating needs nothing but where they stand.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/CellMasks.h"
#include "game/Position.h"
#include "game/Reachability.h"

namespace kelvora {

enum class Side { White, Black };

// Stretched coordinate for c = 1..8: Black S(c) = c * B^c, White uses the
// mirror T(c) = (9 - c) * B^(9 - c).
struct Stretch {
  std::array<double, kFiles + 1> at{};
};
Stretch StretchFor(Side side, double base);

// The position after `piece` moves from cell index `from` to cell index `to`.
struct Candidate {
  Cell piece = 0;
  std::uint8_t from = 0, to = 0;
};

// What the marking of one piece left: the board with its marks, and its
// reach. Kept for every piece of a choice, so that the move chain of the
// chosen one need not mark it again.
struct MarkedPiece {
  Position board;
  Reach reach;
};
using PieceMarkings = std::array<MarkedPiece, kPiecesPerSide>;  // the side's first piece first

// Fills candidates[0 .. n - 1] (growing the vector, never shrinking it) and
// returns n. With `markings`, each piece leaves its marking there.
int CollectCandidates(const Position& board, Side side, std::vector<Candidate>& candidates,
                      PieceMarkings* markings = nullptr);

// The rating of a position in which `side`'s pieces stand on `pieces`.
double RatePieces(CellMask pieces, Side side, const Stretch& stretch);

// The term of straggler `from` paired with free goal cell `to`, both cell
// indices in file-major order.
inline double PairTerm(const Stretch& stretch, int from, int to);

// The terms of one stretch, each worked out once: the candidates of a
// position share most of their pairs, and White's base never changes.
class PairTerms {
 public:
  // The terms of StretchFor(side, base), each worked out the first time Of()
  // asks for it; kept as they are when they already are those.
  void Use(Side side, double base);
  // The same with every term of the side's goal area worked out at once, for
  // Filled().
  void UseFilled(Side side, double base);

  double Of(int from, int to) {
    const int slot = kGoalSlot[to];
    const auto bit = static_cast<std::uint16_t>(1u << slot);
    if ((known_[from] & bit) == 0) {
      terms_[from][slot] = PairTerm(stretch_, from, to);
      known_[from] |= bit;
    }
    return terms_[from][slot];
  }
  double Filled(int from, int to) const { return terms_[from][kGoalSlot[to]]; }

 private:
  // Goal cell (file-major index) to 0..11, for either side's goal area.
  static constexpr std::array<std::uint8_t, kCells> kGoalSlot = [] {
    std::array<std::uint8_t, kCells> slot{};
    for (int i = 0; i < kCells; ++i) slot[i] = static_cast<std::uint8_t>(i / kRanks % 4 * 3 + i % kRanks % 5);
    return slot;
  }();
  bool inUse_ = false;
  bool filled_ = false;
  Side side_ = Side::White;
  double base_ = 0.0;
  Stretch stretch_;
  std::array<std::uint16_t, kCells> known_{};  // by straggler cell, a bit per goal slot
  std::array<std::array<double, kPiecesPerSide>, kCells> terms_;
};

// Rates the candidates of one position, bit for bit as RatePieces does.
class CandidateRater {
 public:
  CandidateRater(CellMask pieces, Side side, PairTerms& terms);
  // With terms from PairTerms::Use, or from PairTerms::UseFilled.
  double Rate(const Candidate& c);
  double RateFromFilled(const Candidate& c) const;

 private:
  template <typename Term>
  double Sum(const Candidate& c, Term term) const;

  // All masks in file-major order.
  PairTerms& terms_;
  CellMask goal_ = 0;
  CellMask stragglers_ = 0, freeGoalCells_ = 0;  // of the position itself
};

// The cells of the moving side's pieces once candidate `c` is played.
constexpr CellMask PiecesAfter(CellMask pieces, const Candidate& c) {
  return (pieces & ~BitOf(c.from)) | BitOf(c.to);
}

inline double PairTerm(const Stretch& stretch, int from, int to) {
  const auto& S = stretch.at;
  const double dx = S[from / kRanks + 1] - S[to / kRanks + 1];
  const double dy = S[from % kRanks + 1] - S[to % kRanks + 1];
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kelvora
