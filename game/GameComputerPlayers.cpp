#include "game/ComputerJudgement.h"
#include "game/Game.h"

namespace kelvora {
namespace {

void Collect(GameState& st, Side side, PieceMarkings& markings) {
  st.CandCount = CollectCandidates(st.Board, side, st.Candidates, &markings);
  // What the marking of every piece leaves in the press cell of the mouse input.
  st.CellX = 9;
  st.CellY = 9;
}

// Rates every candidate, one coin per candidate drawn after its rating, and
// takes the best: lower wins, an exact tie goes to the later one on heads.
template <typename Rating>
void RateAndChoose(GameState& st, Rating rate, RandomSource& rng) {
  st.BestScore = 1e32;
  for (int k = 1; k <= st.CandCount; ++k) {
    st.Score = rate(st.Candidates[k - 1]);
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

void Game::CollectBlackMoves() {
  Collect(st, Side::Black, markings_);
  markedBoard_ = st.Board;
}

void Game::RateBlackMoves() {
  // Summed in this order on purpose: exact ties decide moves.
  const double BlackBase = st.WeightBase + rng.Next() - 0.45;
  blackTerms_.Use(Side::Black, BlackBase);
  CandidateRater rater(BlackCells(st.Board), Side::Black, blackTerms_);
  RateAndChoose(
      st, [&rater](const Candidate& c) { return rater.Rate(c); }, rng);
}

bool Game::ChooseBlackMove() {
  CollectBlackMoves();
  if (st.CandCount == 0) return false;
  RateBlackMoves();
  return true;
}

bool Game::ChooseWhiteMove() {
  Collect(st, Side::White, markings_);
  markedBoard_ = st.Board;
  if (st.CandCount == 0) return false;
  // The base is fixed: the table is worked out once and then only read.
  whiteTerms_.UseFilled(Side::White, st.WeightBase);
  const CandidateRater rater(WhiteCells(st.Board), Side::White, whiteTerms_);
  RateAndChoose(
      st, [&rater](const Candidate& c) { return rater.RateFromFilled(c); }, rng);
  return true;
}

void Game::MarkChosenPiece() {
  // The choice has marked the piece already, on this very board: take those
  // marks instead of marking it again.
  const int index = st.PieceNo - (IsWhitePiece(st.PieceNo) ? 1 : kFirstBlackPiece);
  if (st.Board != markedBoard_ || index < 0 || index >= kPiecesPerSide) {
    PointSteps();
    return;
  }
  const MarkedPiece& marked = markings_[index];
  st.Board = marked.board;
  TakeMarking(marked.reach);
}

}  // namespace kelvora
