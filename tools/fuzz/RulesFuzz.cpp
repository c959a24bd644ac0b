// libFuzzer target for the move rules and the computer players.
//
// The input bytes become a Board and a piece to examine:
//   byte 0     piece to examine, 1 + b % 24
//   byte 1     bit 0: start from a snake of long chains instead of a free
//              placement; bit 1: leave out the pieces of the mask below;
//              bits 2..7: the snake's hops (% 16)
//   bytes 2-4  mask of pieces 1..24 to leave out (with bit 1 above)
//   byte 5     the random numbers the computer players draw, b / 256
//   bytes 6..  free placement: piece n goes to the (b % cells left)-th free
//              cell; snake: pairs (piece, cell) that move a piece onto an
//              empty cell, so that chains get cut and bent
// Every check is against the plain search of checks/ReferenceReach.h;
// a broken one aborts with the board drawn.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "checks/LongChains.h"
#include "checks/ReferenceReach.h"
#include "checks/WiredGame.h"

namespace kelvora {
namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t at(std::size_t i) const { return i < size ? data[i] : 0; }
};

void Draw(const Position& p) {
  for (int y = 8; y >= 1; --y) {
    std::fprintf(stderr, "%d ", y);
    for (int x = 1; x <= 8; ++x) std::fprintf(stderr, "%4d", p(x, y));
    std::fprintf(stderr, "\n");
  }
  std::fprintf(stderr, "     a   b   c   d   e   f   g   h\n");
}

[[noreturn]] void Broken(const char* what, const Position& board, int piece) {
  std::fprintf(stderr, "broken: %s (piece %d)\n", what, piece);
  Draw(board);
  std::abort();
}

#define REQUIRE(condition, what) \
  if (!(condition)) Broken(what, board, piece)

Position BoardFrom(const Input& in) {
  Position p;
  const std::uint8_t flags = in.at(1);
  if (flags & 1) {
    p = Snake((flags >> 2) % 16);
    for (std::size_t i = 6; i + 1 < in.size; i += 2) {
      const int piece = 1 + in.at(i) % kLastPiece;
      const int to = in.at(i + 1) % kCells;
      if (p.cells[to] != kEmpty) continue;
      for (auto& c : p.cells)
        if (c == piece) c = kEmpty;
      p.cells[to] = static_cast<Cell>(piece);
    }
  } else {
    std::vector<int> free;
    for (int i = 0; i < kCells; ++i) free.push_back(i);
    for (int piece = 1; piece <= kLastPiece; ++piece) {
      const std::size_t k = in.at(5 + piece) % free.size();
      p.cells[free[k]] = static_cast<Cell>(piece);
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  if (flags & 2) {
    const std::uint32_t mask = in.at(2) | in.at(3) << 8 | in.at(4) << 16;
    for (auto& c : p.cells)
      if (c > 0 && (mask >> (c - 1) & 1)) c = kEmpty;
  }
  return p;
}

int CellOf(const Position& p, int piece) {
  for (int i = 0; i < kCells; ++i)
    if (p.cells[i] == piece) return i;
  return -1;
}

bool Reachable(const ReferenceTargets& t, int i) { return t.step[i] || t.jumps[i] > 0; }

// Two cells along one of the plain search's directions.
bool IsJump(int dx, int dy) {
  for (std::size_t d = 0; d < std::size(kReferenceDx); ++d)
    if (dx == 2 * kReferenceDx[d] && dy == 2 * kReferenceDy[d]) return true;
  return false;
}

bool SideCanMove(const Position& board, bool white) {
  for (int m = white ? 1 : kFirstBlackPiece, last = m + kPiecesPerSide; m < last; ++m) {
    const int at = CellOf(board, m);
    if (at >= 0 && ReferenceReach(board, Position::FileOf(at), Position::RankOf(at)).count > 0) return true;
  }
  return false;
}

// The marks PointSteps must leave: the step mark on step cells, the mark of
// the least jump level on chain cells, everything else as it was.
Position ExpectedMarks(const Position& board, const ReferenceTargets& t) {
  Position want = board;
  for (int i = 0; i < kCells; ++i) {
    if (t.step[i]) want.cells[i] = kStepMark;
    if (t.jumps[i] > 0) want.cells[i] = JumpMark(t.jumps[i]);
  }
  return want;
}

struct Rig : WiredGame {
  // A clock that runs a whole hop's pause per reading: the animation costs no time here.
  Rig() { clock.readingStep = 0.3; }
};

void CheckMarking(Rig& rig, const Position& board, int piece) {
  const int at = CellOf(board, piece);
  rig.st.Board = board;
  rig.st.PieceNo = piece;
  rig.st.FromX = rig.st.FromY = -7;
  rig.game.PointSteps();
  REQUIRE(rig.st.CellX == 9 && rig.st.CellY == 9, "the scan position is not left at 9, 9");
  if (at < 0) {
    REQUIRE(rig.st.Board == board, "a piece not on the Board got marks");
    REQUIRE(rig.st.FromX == -7 && rig.st.FromY == -7, "a piece not on the Board changed FromX, FromY");
    return;
  }
  const auto t = ReferenceReach(board, Position::FileOf(at), Position::RankOf(at));
  REQUIRE(rig.st.Board == ExpectedMarks(board, t), "the marks differ from the plain search");
  REQUIRE(rig.st.FromX == Position::FileOf(at) && rig.st.FromY == Position::RankOf(at), "FromX, FromY wrong");
}

// The move check of every cell, and the animation of every legal move: hop
// by hop over pieces onto empty cells, as many hops as the least chain.
void CheckMoves(Rig& rig, const Position& board, int piece) {
  const int at = CellOf(board, piece);
  if (at < 0) return;
  const int fx = Position::FileOf(at), fy = Position::RankOf(at);
  const auto t = ReferenceReach(board, fx, fy);
  for (int to = 0; to < kCells; ++to) {
    rig.win.moves.clear();
    rig.clock.ForgetNaps();
    rig.st.Board = board;
    rig.st.PieceNo = piece;
    rig.st.ToX = Position::FileOf(to);
    rig.st.ToY = Position::RankOf(to);
    rig.st.ClickedNo = board.cells[to];
    const bool legal = rig.game.CheckMove();
    const bool want = board.cells[to] == kEmpty && Reachable(t, to);
    REQUIRE(legal == want, "CheckMove differs from the plain search");
    if (!legal) {
      REQUIRE(rig.st.Board == board, "a refused move left the Board changed");
      continue;
    }
    REQUIRE(rig.st.Board == ExpectedMarks(board, t), "an accepted move left other marks");

    rig.game.ShowMovement();
    Position after = board;
    after.cells[to] = static_cast<Cell>(piece);
    after.cells[at] = kEmpty;
    REQUIRE(rig.st.Board == after, "the move left the Board other than moved and unmarked");
    const auto& hops = rig.win.moves;
    const std::size_t wantHops = t.step[to] ? 1 : static_cast<std::size_t>(std::max(t.jumps[to], 1));
    REQUIRE(hops.size() == wantHops, "the animation has a different number of hops");
    int x = fx, y = fy;
    for (const auto& [image, place] : hops) {
      REQUIRE(image == piece, "the animation moved another image");
      const int hx = (place.left + 75) / 600, hy = (5325 - place.top) / 600;
      REQUIRE(place.left == 600 * hx - 75 && place.top == 5325 - 600 * hy && OnBoard(hx, hy),
              "an image position off the cells");
      if (t.step[to]) break;
      const int dx = hx - x, dy = hy - y;
      REQUIRE(IsJump(dx, dy), "a hop that is no jump");
      REQUIRE(board(x + dx / 2, y + dy / 2) > 0 && board(hx, hy) == kEmpty,
              "a hop over nothing or onto a piece");
      x = hx;
      y = hy;
    }
    if (!t.step[to]) REQUIRE(x == rig.st.ToX && y == rig.st.ToY, "the chain ends elsewhere");
  }
}

void CheckPlayer(Rig& rig, const Position& board, bool white) {
  const int piece = white ? 1 : kFirstBlackPiece;  // for the report
  rig.st.Board = board;
  const bool found = white ? rig.game.ChooseWhiteMove() : rig.game.ChooseBlackMove();
  REQUIRE(rig.st.Board == board, "the computer player left the Board changed");
  REQUIRE(found == SideCanMove(board, white), "the computer player's no-move answer is wrong");
  if (!found) return;
  const int chosen = rig.st.PieceNo;
  REQUIRE(chosen > 0 && IsWhitePiece(chosen) == white, "the computer player chose a piece of the other side");
  REQUIRE(OnBoard(rig.st.FromX, rig.st.FromY) && board(rig.st.FromX, rig.st.FromY) == chosen,
          "the chosen piece is not on FromX, FromY");
  const auto t = ReferenceReach(board, rig.st.FromX, rig.st.FromY);
  REQUIRE(OnBoard(rig.st.ToX, rig.st.ToY) && Reachable(t, Position::IndexOf(rig.st.ToX, rig.st.ToY)),
          "the chosen destination is not one of the piece's");
}

}  // namespace
}  // namespace kelvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvora;
  const Input in{data, size};
  const Position board = BoardFrom(in);
  const int piece = 1 + in.at(0) % kLastPiece;
  // One state for all checks, so that each finds what the others left.
  Rig rig;
  CheckMarking(rig, board, piece);
  CheckMoves(rig, board, piece);
  rig.rng.afterScript = in.at(5) / 256.0;
  CheckPlayer(rig, board, false);
  CheckPlayer(rig, board, true);
  return 0;
}
