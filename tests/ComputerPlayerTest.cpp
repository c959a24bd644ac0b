// The computer players: candidates, ratings with their worked numbers, the
// choice with its coins, and what the choosers leave behind.
//
// These hold the rating itself, so a deliberate change to it (the stretch,
// the pairing, the base Black draws) moves them: the worked ratings and
// terms (WhiteOpeningRatings, BlackAnswerToTheOpeningJump, WorkedTerms), the
// move each side takes (BlacksDrawnBaseChoosesItsMove at the given draws,
// WhiteDrawsNoBaseAndIsFixedForFixedCoins). Renew them in the same commit as
// the digests of PlaySignatureTest.cpp, from what the failures print; the
// positions of BlacksDrawnBaseChoosesItsMove are there because a low and a
// high base choose differently, so should they no longer, find a position
// where they do. The rating written out cell by cell (ReferenceRating in
// tests/support) and the terms of PairingFollowsFileMajorOrderAlone are the
// rating's plain form: change them with it. The candidates' order and count
// hold for any rating.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <sstream>

#include "game/ComputerJudgement.h"
#include "game/Reachability.h"
#include "support/GameFixture.h"
#include "support/ReferenceRating.h"

namespace kelvora {
namespace {

using testing::GameFixture;

std::string MoveName(const Candidate& c) {
  return CellName(Position::FileOf(c.from), Position::RankOf(c.from)) + "-" +
         CellName(Position::FileOf(c.to), Position::RankOf(c.to));
}

// The game's rating of a whole position, for `side`.
double Rate(const Position& plane, Side side, const Stretch& stretch) {
  return RatePieces(side == Side::Black ? BlackCells(plane) : WhiteCells(plane), side, stretch);
}

struct Rated {
  std::string move;
  double score;
};

// Every candidate of `side` with its rating, in candidate order.
std::vector<Rated> RateAll(Position board, Side side, double base) {
  std::vector<Candidate> candidates;
  const int n = CollectCandidates(board, side, candidates);
  const Stretch s = StretchFor(side, base);
  const CellMask own = side == Side::Black ? BlackCells(board) : WhiteCells(board);
  std::vector<Rated> out;
  for (int k = 0; k < n; ++k)
    out.push_back({MoveName(candidates[k]), RatePieces(PiecesAfter(own, candidates[k]), side, s)});
  return out;
}

Position AfterMove(Position p, const char* from, const char* to) {
  std::swap(At(p, from), At(p, to));
  return p;
}

TEST(ComputerPlayer, WhiteOpeningRatings) {
  auto rated = RateAll(StartPosition(), Side::White, 1.45);
  ASSERT_EQ(rated.size(), 14u);
  std::stable_sort(rated.begin(), rated.end(), [](auto& a, auto& b) { return a.score < b.score; });
  EXPECT_EQ(rated[0].move, "d2-d4");
  EXPECT_NEAR(rated[0].score, 1499.811, 5e-4);
  EXPECT_EQ(rated[1].move, "c2-c4");
  EXPECT_NEAR(rated[1].score, 1508.252, 5e-4);
  EXPECT_EQ(rated[2].move, "b2-b4");
  EXPECT_NEAR(rated[2].score, 1519.151, 5e-4);
}

TEST(ComputerPlayer, CandidateOrderIsPieceThenRankThenFile) {
  std::vector<std::string> moves;
  for (auto& r : RateAll(StartPosition(), Side::White, 1.45)) moves.push_back(r.move);
  const std::vector<std::string> want = {"c1-e1", "d1-e1", "a2-a4", "b2-b4", "c2-e2", "c2-c4", "d2-e2",
                                         "d2-d4", "a3-a4", "b3-b4", "c3-e3", "c3-c4", "d3-e3", "d3-d4"};
  EXPECT_EQ(moves, want);
}

TEST(ComputerPlayer, BlackAnswerToTheOpeningJump) {
  const Position afterD4 = AfterMove(StartPosition(), "d2", "d4");
  auto rated = RateAll(afterD4, Side::Black, 1.5);
  ASSERT_EQ(rated.size(), 14u);
  std::stable_sort(rated.begin(), rated.end(), [](auto& a, auto& b) { return a.score < b.score; });
  EXPECT_EQ(rated[0].move, "e7-e5");
  EXPECT_NEAR(rated[0].score, 1945.983, 5e-4);
  EXPECT_EQ(rated[1].move, "f7-f5");
  EXPECT_NEAR(rated[1].score, 1957.526, 5e-4);

  // e7-e5 for every base above 1.0, through the real chooser.
  for (double r : {1e-9, 0.01, 0.25, 0.5, 0.75, 0.999999}) {
    SCOPED_TRACE(r);
    WiredGame wired;
    auto& [st, win, clock, rng, game] = wired;
    st.Board = afterD4;
    rng.script = {r};
    ASSERT_TRUE(game.ChooseBlackMove());
    EXPECT_EQ(CellName(st.FromX, st.FromY) + "-" + CellName(st.ToX, st.ToY), "e7-e5");
    EXPECT_EQ(st.PieceNo, At(afterD4, "e7"));
    EXPECT_EQ(st.CandCount, 14);
    EXPECT_EQ(rng.draws, 1 + 14);  // the base, then one coin a candidate
    EXPECT_EQ(st.Board, afterD4);
  }
}

// The game's rating from piece masks, and the candidates' rating from a table
// of terms, give bit for bit what the rating written out over
// every cell gives, for the planes the candidates stand for.
TEST(ComputerPlayer, RatingFromMasksIsThePlainRatingBitForBit) {
  std::mt19937 random(12);
  // One table of each kind for all: a new base or side must start it afresh.
  PairTerms terms, filled;
  std::array<int, kCells> order{};
  for (int i = 0; i < kCells; ++i) order[i] = i;
  for (const Side side : {Side::White, Side::Black}) {
    for (const double base : {1.0, 1.45, 1.5, 1.9999}) {
      const Stretch stretch = StretchFor(side, base);
      for (int round = 0; round < 100; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        Position board;
        // Now and then fewer pieces than free goal cells, or more.
        const int pieces = round % 5 == 0 ? static_cast<int>(random() % 25) : 24;
        for (int n = 1; n <= pieces; ++n) board.cells[order[n - 1]] = static_cast<Cell>(n);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Rate(board, side, stretch)),
                  std::bit_cast<std::uint64_t>(testing::ReferenceRating(board, side, base)))
            << ::testing::PrintToString(board);
        std::vector<Candidate> candidates;
        const int n = CollectCandidates(board, side, candidates);
        const CellMask own = side == Side::Black ? BlackCells(board) : WhiteCells(board);
        terms.Use(side, base);
        CandidateRater rater(own, side, terms);
        filled.UseFilled(side, base);
        const CandidateRater filledRater(own, side, filled);
        for (int k = 0; k < n; ++k) {
          const Position plane = testing::PlaneOf(board, candidates[k]);
          const auto reference = std::bit_cast<std::uint64_t>(testing::ReferenceRating(plane, side, base));
          ASSERT_EQ(std::bit_cast<std::uint64_t>(RatePieces(PiecesAfter(own, candidates[k]), side, stretch)),
                    reference)
              << ::testing::PrintToString(plane);
          ASSERT_EQ(std::bit_cast<std::uint64_t>(rater.Rate(candidates[k])), reference)
              << ::testing::PrintToString(plane);
          ASSERT_EQ(std::bit_cast<std::uint64_t>(filledRater.RateFromFilled(candidates[k])), reference)
              << ::testing::PrintToString(plane);
        }
      }
    }
  }
}

// The base Black draws decides between moves: in these positions a base
// below about 1.6 and one above it choose differently (1.45 is r = 0.45).
TEST(ComputerPlayer, BlacksDrawnBaseChoosesItsMove) {
  struct Case {
    const char* opening;  // the moves that lead to the position, Black to move
    double r;
    const char* chosen;
  };
  const Case cases[] = {
      {"d2-d4 e7-e5 c2-e4", 0.0, "f7-d5"},
      {"d2-d4 e7-e5 c2-e4", 0.45, "f7-d5"},
      {"d2-d4 e7-e5 c2-e4", 0.7, "e8-e7"},
      {"d2-d4 e7-e5 c2-e4", 0.999, "e8-e7"},
      {"d2-d4 e7-e5 c2-e4 f7-d5 a2-c4 h7-f5 d1-d2", 0.0, "g7-g5"},
      {"d2-d4 e7-e5 c2-e4 f7-d5 a2-c4 h7-f5 d1-d2", 0.2, "e8-e7"},
      {"d2-d4 e7-e5 c2-e4 f7-d5 a2-c4 h7-f5 d1-d2", 0.45, "e8-e7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opening) + ", r " + std::to_string(c.r));
    Position board = StartPosition();
    std::istringstream moves(c.opening);
    for (std::string m; moves >> m;) board = AfterMove(board, m.substr(0, 2).c_str(), m.substr(3, 2).c_str());
    WiredGame wired;
    auto& [st, win, clock, rng, game] = wired;
    st.Board = board;
    st.WhitesTurn = false;
    rng.script = {c.r};
    ASSERT_TRUE(game.ChooseBlackMove());
    EXPECT_EQ(CellName(st.FromX, st.FromY) + "-" + CellName(st.ToX, st.ToY), c.chosen);
    EXPECT_EQ(rng.draws, 1 + st.CandCount);
  }
}

TEST(ComputerPlayer, WorkedTerms) {
  // Black, base 1.5: a straggler on e4 paired with the free goal cell d3.
  Position black = With({{"e4", 24}});
  int n = 13;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 3; ++y)
      if (!(x == 4 && y == 3)) black(x, y) = static_cast<Cell>(n++);
  EXPECT_NEAR(Rate(black, Side::Black, StretchFor(Side::Black, 1.5)), 20.4076, 5e-5);

  // White: a straggler on d5 paired with the free goal cell e6.
  Position white = With({{"d5", 12}});
  n = 1;
  for (int x = 5; x <= 8; ++x)
    for (int y = 6; y <= 8; ++y)
      if (!(x == 5 && y == 6)) white(x, y) = static_cast<Cell>(n++);
  EXPECT_NEAR(Rate(white, Side::White, StretchFor(Side::White, 1.45)), 16.7113, 5e-5);

  const double T[] = {0, 156.32700, 94.33526, 55.76469, 32.04867, 17.682025, 9.145875, 4.205, 1.45};
  const Stretch t = StretchFor(Side::White, 1.45);
  for (int c = 1; c <= 8; ++c) EXPECT_NEAR(t.at[c], T[c], 5e-6) << c;
  const Stretch s = StretchFor(Side::Black, 1.5);
  EXPECT_DOUBLE_EQ(s.at[3], 10.125);
  EXPECT_DOUBLE_EQ(s.at[4], 20.25);
  EXPECT_DOUBLE_EQ(s.at[5], 37.96875);
  const Stretch plain = StretchFor(Side::Black, 1.0);
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(plain.at[c], c);
}

TEST(ComputerPlayer, PairingFollowsFileMajorOrderAlone) {
  // Stragglers a5 and h8; free goal cells a1 and d3; the rest of Black home.
  Position p = With({{"a5", 13}, {"h8", 14}});
  int n = 15;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 3; ++y)
      if (!((x == 1 && y == 1) || (x == 4 && y == 3))) p(x, y) = static_cast<Cell>(n++);
  const double B = 1.3;
  const Stretch s = StretchFor(Side::Black, B);
  auto term = [&](int x, int y, int tx, int ty) {
    const double dx = s.at[x] - s.at[tx], dy = s.at[y] - s.at[ty];
    return std::sqrt(dx * dx + dy * dy);
  };
  EXPECT_EQ(Rate(p, Side::Black, s), term(1, 5, 1, 1) + term(8, 8, 4, 3));
  EXPECT_NE(Rate(p, Side::Black, s), term(1, 5, 4, 3) + term(8, 8, 1, 1));

  // A White piece on a goal cell makes it free: the straggler is paired with it.
  Position q = p;
  At(q, "a1") = 1;
  EXPECT_EQ(Rate(q, Side::Black, s), Rate(p, Side::Black, s));
}

TEST(ComputerPlayer, AllHomeRatesZero) {
  Position black;
  Position white;
  int b = 13, w = 1;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 3; ++y) black(x, y) = static_cast<Cell>(b++);
  for (int x = 5; x <= 8; ++x)
    for (int y = 6; y <= 8; ++y) white(x, y) = static_cast<Cell>(w++);
  EXPECT_EQ(Rate(black, Side::Black, StretchFor(Side::Black, 1.7)), 0.0);
  EXPECT_EQ(Rate(white, Side::White, StretchFor(Side::White, 1.45)), 0.0);
}

// Three equal best ratings at candidates 2, 3, 4 behind a worse first one: over
// all coin results the first of them is kept in 1 of 4, the second in 1 of 4,
// the third in 2 of 4.
TEST_F(GameFixture, ExactTiesAreSettledByTheCoins) {
  st.Board = StartPosition();
  const Cell piece = At(st.Board, "e6");
  auto index = [](const char* cell) {
    auto [x, y] = CellAt(cell);
    return static_cast<std::uint8_t>(Position::IndexOf(x, y));
  };
  Candidate worse{piece, index("e6"), index("e5")};
  Candidate best{piece, index("e6"), index("d6")};
  const Stretch s = StretchFor(Side::Black, 1.5);  // the base drawn below
  auto rating = [&](const Candidate& c) {
    return RatePieces(PiecesAfter(BlackCells(st.Board), c), Side::Black, s);
  };
  if (rating(best) > rating(worse)) std::swap(best, worse);
  ASSERT_LT(rating(best), rating(worse));
  st.Candidates = {worse, best, best, best};
  st.CandCount = 4;
  std::map<int, int> kept;
  for (int coins = 0; coins < 4; ++coins) {
    const double heads = 0.25, tails = 0.75;
    rng.script = {0.5, heads, heads, (coins & 1) ? heads : tails, (coins & 2) ? heads : tails};
    rng.draws = 0;
    game.RateBlackMoves();
    EXPECT_EQ(rng.draws, 5);
    ++kept[st.BestCand];
    EXPECT_EQ(Position::IndexOf(st.ToX, st.ToY), best.to);
    EXPECT_EQ(Position::IndexOf(st.FromX, st.FromY), best.from);
    EXPECT_EQ(st.PieceNo, piece);
  }
  EXPECT_EQ(kept[2], 1);
  EXPECT_EQ(kept[3], 1);
  EXPECT_EQ(kept[4], 2);
}

TEST_F(GameFixture, WhiteDrawsNoBaseAndIsFixedForFixedCoins) {
  st.Board = StartPosition();
  rng.afterScript = 0.1;  // every coin heads
  ASSERT_TRUE(game.ChooseWhiteMove());
  EXPECT_EQ(rng.draws, 14);
  const int piece = st.PieceNo, to = Position::IndexOf(st.ToX, st.ToY);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(game.ChooseWhiteMove());
    EXPECT_EQ(st.PieceNo, piece);
    EXPECT_EQ(Position::IndexOf(st.ToX, st.ToY), to);
  }
  EXPECT_EQ(CellName(st.FromX, st.FromY) + "-" + CellName(st.ToX, st.ToY), "d2-d4");
  EXPECT_EQ(st.Board, StartPosition());
}

TEST_F(GameFixture, ChoosersOnRandomPositionsLeaveTheBoardAndPickAMarkedCell) {
  std::mt19937 random(7);
  std::array<int, kCells> order{};
  for (int i = 0; i < kCells; ++i) order[i] = i;
  std::size_t mostPlanes = 0;
  for (int round = 0; round < 400; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    Position board;
    for (int n = 1; n <= 24; ++n) board.cells[order[n - 1]] = static_cast<Cell>(n);
    st.Board = board;
    rng.afterScript = (round % 10) / 10.0;
    const bool black = round % 2 == 1;
    const bool found = black ? game.ChooseBlackMove() : game.ChooseWhiteMove();
    ASSERT_EQ(st.Board, board);
    mostPlanes = std::max(mostPlanes, st.Candidates.size());
    EXPECT_GE(st.Candidates.size(), mostPlanes);  // grown, never shrunk
    if (!found) continue;
    EXPECT_EQ(black, IsBlackPiece(st.PieceNo));
    EXPECT_EQ(board(st.FromX, st.FromY), st.PieceNo);
    Position marked = board;
    MarkReachable(marked, st.PieceNo);
    EXPECT_LT(marked(st.ToX, st.ToY), 0) << "not a destination of the chosen piece";
    EXPECT_EQ(st.CellX, 9);
  }
  EXPECT_LE(mostPlanes, 480u);
}

TEST_F(GameFixture, OnlyLegalMoveIsChosen) {
  // Walled in but for one jump: h5 over h6 to h7.
  Position p = FromPicture(testing::kBlackWalledIn);
  At(p, "h7") = kEmpty;
  st.Board = p;
  rng.script = {0.3};
  ASSERT_TRUE(game.ChooseBlackMove());
  EXPECT_EQ(st.CandCount, 1);
  EXPECT_EQ(CellName(st.FromX, st.FromY) + "-" + CellName(st.ToX, st.ToY), "h5-h7");
}

TEST_F(GameFixture, NoCandidateMeansNoMoveAndNoDraw) {
  const Position stuck = FromPicture(testing::kBlackWalledIn);
  st.Board = stuck;
  st.PieceNo = 3;
  st.FromX = 2;
  EXPECT_FALSE(game.ChooseBlackMove());
  EXPECT_EQ(st.CandCount, 0);
  EXPECT_EQ(rng.draws, 0);
  EXPECT_EQ(st.PieceNo, 3);
  EXPECT_EQ(st.FromX, 2);
  EXPECT_EQ(st.Board, stuck);
}

}  // namespace
}  // namespace kelvora
