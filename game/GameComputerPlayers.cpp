#include "game/ComputerJudgement.h"
#include "game/Game.h"

namespace kelvora {
namespace {

void Collect(GameState& st, Side side) {
  st.CandCount = CollectCandidates(st.Board, side, st.Candidates);
  // What the marking of every piece leaves in the press cell of the mouse input.
  st.CellX = 9;
  st.CellY = 9;
}

// Rates every candidate, one coin per candidate drawn after its rating, and
// takes the best: lower wins, an exact tie goes to the later one on heads.
void RateAndChoose(GameState& st, Side side, double base, RandomSource& rng) {
  const Stretch stretch = StretchFor(side, base);
  const CellMask own = side == Side::Black ? BlackCells(st.Board) : WhiteCells(st.Board);
  st.BestScore = 1e32;
  for (int k = 1; k <= st.CandCount; ++k) {
    st.Score = RatePieces(PiecesAfter(own, st.Candidates[k - 1]), side, stretch);
    const bool coin = rng.Next() < 0.5;
    if (st.Score < st.BestScore || (st.Score == st.BestScore && coin)) {
      st.BestScore = st.Score;
      st.BestCand = k;
    }
  }
  if (st.CandCount == 0) return;
  const Candidate& best = st.Candidates[st.BestCand - 1];
  st.FromX = Position::FileOf(best.from);
  st.FromY = Position::RankOf(best.from);
  st.ToX = Position::FileOf(best.to);
  st.ToY = Position::RankOf(best.to);
  st.PieceNo = st.Board(st.FromX, st.FromY);
}

}  // namespace

void Game::CollectBlackMoves() { Collect(st, Side::Black); }

void Game::RateBlackMoves() {
  // Summed in this order on purpose: exact ties decide moves.
  const double BlackBase = st.WeightBase + rng.Next() - 0.45;
  RateAndChoose(st, Side::Black, BlackBase, rng);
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
  RateAndChoose(st, Side::White, st.WeightBase, rng);
  return true;
}

}  // namespace kelvora
