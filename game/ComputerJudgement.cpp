#include "game/ComputerJudgement.h"

#include <bit>
#include <cmath>

namespace kelvora {

Stretch StretchFor(Side side, double base) {
  Stretch s;
  for (int c = 1; c <= kFiles; ++c) {
    const int k = side == Side::Black ? c : 9 - c;
    s.at[c] = k * std::pow(base, k);
  }
  return s;
}

double RatePieces(CellMask pieces, Side side, const Stretch& stretch) {
  // In file-major order ascending bits run file by file, rank 1 first: the
  // order of both scans, over the goal area and over the whole board.
  const CellMask own = Transposed(pieces);
  const CellMask goal = Transposed(side == Side::Black ? kBlackGoal : kWhiteGoal);
  CellMask freeGoalCells = goal & ~own;
  CellMask stragglers = own & ~goal;
  // With twelve pieces a side there are as many stragglers as free goal cells.
  double score = 0.0;
  for (; stragglers != 0 && freeGoalCells != 0;
       stragglers &= stragglers - 1, freeGoalCells &= freeGoalCells - 1) {
    const int from = std::countr_zero(stragglers), to = std::countr_zero(freeGoalCells);
    score = score + PairTerm(stretch, from, to);
  }
  return score;
}

void PairTerms::Use(Side side, double base) {
  // Exactly the same base: a table of pow results is what pow gives again.
  if (inUse_ && side == side_ && base == base_) return;
  inUse_ = true;
  filled_ = false;
  side_ = side;
  base_ = base;
  stretch_ = StretchFor(side, base);
  known_.fill(0);
}

void PairTerms::UseFilled(Side side, double base) {
  Use(side, base);
  if (filled_) return;
  const CellMask goal = Transposed(side == Side::Black ? kBlackGoal : kWhiteGoal);
  for (int from = 0; from < kCells; ++from)
    for (CellMask g = goal; g != 0; g &= g - 1) Of(from, std::countr_zero(g));
  filled_ = true;
}

namespace {

// Cell index `i` (rank-major) in file-major order.
constexpr int FileMajor(int i) { return (i % kFiles) * kRanks + i / kFiles; }

}  // namespace

CandidateRater::CandidateRater(CellMask pieces, Side side, PairTerms& terms)
    : terms_(terms), goal_(Transposed(side == Side::Black ? kBlackGoal : kWhiteGoal)) {
  const CellMask own = Transposed(pieces);
  stragglers_ = own & ~goal_;
  freeGoalCells_ = goal_ & ~own;
}

template <typename Term>
double CandidateRater::Sum(const Candidate& c, Term term) const {
  // The piece leaves a straggler's cell or frees a goal cell; its destination
  // is empty, so it adds a straggler or takes a free goal cell.
  const CellMask from = BitOf(FileMajor(c.from)), to = BitOf(FileMajor(c.to));
  CellMask stragglers = (stragglers_ & ~from) | (to & ~goal_);
  CellMask freeGoalCells = (freeGoalCells_ | (from & goal_)) & ~to;
  double score = 0.0;
  for (; stragglers != 0 && freeGoalCells != 0;
       stragglers &= stragglers - 1, freeGoalCells &= freeGoalCells - 1)
    score = score + term(std::countr_zero(stragglers), std::countr_zero(freeGoalCells));
  return score;
}

double CandidateRater::Rate(const Candidate& c) {
  return Sum(c, [this](int from, int to) { return terms_.Of(from, to); });
}

double CandidateRater::RateFromFilled(const Candidate& c) const {
  return Sum(c, [this](int from, int to) { return terms_.Filled(from, to); });
}

int CollectCandidates(const Position& board, Side side, std::vector<Candidate>& candidates,
                      PieceMarkings* markings) {
  const int first = side == Side::Black ? kFirstBlackPiece : 1;
  int count = 0;
  MarkedPiece scratch;
  for (int m = first; m < first + kPiecesPerSide; ++m) {
    // Each piece is marked on a copy of its own: copying costs less than
    // erasing the marks again, and the copy keeps them for the move chain.
    MarkedPiece& marked = markings != nullptr ? (*markings)[m - first] : scratch;
    marked.board = board;
    marked.reach = MarkReachable(marked.board, m);
    const Reach& reach = marked.reach;
    if (reach.markCount == 0) continue;
    // Every marked cell is one destination, rank 1 first, file a first.
    CellMask destinations = MarkedCells(marked.board);
    const auto from = static_cast<std::uint8_t>(Position::IndexOf(reach.fromX, reach.fromY));
    for (; destinations != 0; destinations &= destinations - 1, ++count) {
      if (candidates.size() == static_cast<std::size_t>(count)) candidates.emplace_back();
      candidates[count] = {static_cast<Cell>(m), from,
                           static_cast<std::uint8_t>(std::countr_zero(destinations))};
    }
  }
  return count;
}

}  // namespace kelvora
