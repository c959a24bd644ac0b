// Plays one chain of four jumps on the real window with the machine's clock
// and prints its wall time and the processor time it used. A second game
// drives the window here, so that the position can be laid out freely.
//
//   a1 jumps over a2, a4, a6 and b7: a3, a5, a7, c7 (four hops of 0.25 s).

#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "game/Game.h"
#include "game/Position.h"
#include "game/Twips.h"
#include "ui/window/frmMain.h"

namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace kelvora;
  QApplication app(argc, argv);
  frmMain window;
  window.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();  // exposed and painted once

  GameState st;
  SystemClock clock;
  TwisterRandom random;
  Game game(st, window, clock, random);
  st.Board = Position{};
  const struct { int piece, x, y; } pieces[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 4}, {4, 1, 6}, {13, 2, 7}};
  for (int n = 1; n <= kLastPiece; ++n) window.MoveImage(n, -1000, -1000);  // out of the way
  for (auto p : pieces) {
    st.Board(p.x, p.y) = static_cast<Cell>(p.piece);
    window.MoveImage(p.piece, twips::PieceLeft(p.x), twips::PieceTop(p.y));
  }
  st.PieceNo = 1;
  st.FromX = 1, st.FromY = 1, st.ToX = 3, st.ToY = 7;
  game.PointSteps();
  if (st.Board(3, 7) != JumpMark(4)) {
    std::fprintf(stderr, "c7 is not four jumps away\n");
    return 1;
  }
  QApplication::processEvents();

  const double cpuBefore = ProcessorSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  game.ShowMovement();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = ProcessorSeconds() - cpuBefore;
  std::printf("four-hop chain: wall %.3f s, processor %.4f s (%.2f%% of wall)\n", wall, cpu,
              100.0 * cpu / wall);
  return 0;
}
