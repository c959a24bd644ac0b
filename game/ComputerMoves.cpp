#include <optional>

#include "game/ComputerPlayer.h"
#include "game/Game.h"

namespace kelvora {
namespace {

void Collect(GameState& st, Side side) {
  st.CandCount = CollectCandidates(st.Board, side, st.Candidates);
  // What the marking of every piece leaves in the values it shares with the
  // mouse input.
  st.NoneFound = true;
  st.CellX = 9;
  st.CellY = 9;
}

// Rates every candidate, one coin per candidate drawn after its rating, and
// takes the best: lower wins, an exact tie goes to the later one on heads.
template <typename Rater>
void RateAndChoose(GameState& st, const Rater& rater, RandomSource& rng) {
  st.BestScore = 1e32;
  for (int k = 1; k <= st.CandCount; ++k) {
    st.Score = rater.Rate(st.Candidates[k - 1]);
    const bool coin = rng.Next() < 0.5;
    if (st.Score < st.BestScore || (st.Score == st.BestScore && coin)) {
      st.BestScore = st.Score;
      st.BestCand = k;
    }
  }
  if (st.CandCount == 0) return;
  const Move move = MoveBetween(st.Board, st.Candidates[st.BestCand - 1]);
  st.FromX = move.fromX;
  st.FromY = move.fromY;
  st.ToX = move.toX;
  st.ToY = move.toY;
  st.PieceNo = move.pieceNo;
}

// White's stretch is the same move after move (the weight base stays as a new
// game sets it): its terms are worked out once, not for every move.
const TermTable& WhiteTerms(double base) {
  struct Kept {
    double base;
    TermTable table;
  };
  // One per thread: the simulator plays games on many threads at once.
  thread_local std::optional<Kept> kept;
  if (!kept || kept->base != base)
    kept.emplace(Kept{base, TermTable(Side::White, StretchFor(Side::White, base))});
  return kept->table;
}

}  // namespace

void Game::CollectBlackMoves() { Collect(st, Side::Black); }

void Game::RateBlackMoves() {
  // Summed in this order on purpose: exact ties decide moves.
  const double BlackBase = st.WeightBase + rng.Next() - 0.45;
  RateAndChoose(st, PlaneRater(Side::Black, StretchFor(Side::Black, BlackBase)), rng);
}

bool Game::ChooseBlackMove() {
  CollectBlackMoves();
  if (st.CandCount == 0) return false;
  RateBlackMoves();
  return true;
}

bool Game::ChooseWhiteMove() {
  Collect(st, Side::White);
  if (st.CandCount == 0) return false;
  RateAndChoose(st, WhiteTerms(st.WeightBase), rng);
  return true;
}

}  // namespace kelvora
