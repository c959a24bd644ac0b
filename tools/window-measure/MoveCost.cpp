// Plays one "Auto" game of a fixed seed, on the real window or on the game
// alone with the fake window, with a clock that never waits, so that
// callgrind can count what the window spends on each move: move-cost.sh runs
// both offscreen under callgrind, collecting only inside PlayAutoGame, and
// subtracts. Both print the record they played, to show that they played the
// same game.
//
//   kelvora-move-cost window|rules [seed] [--shots folder]
//
// With --shots the window's pixels as the screen holds them (not a fresh
// rendering) go to folder/after-6-moves.png, after-40-moves.png and end.png:
// forty moves by "Hint", then "Auto" to the end (same-pixels.sh).

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "checks/FakeClock.h"
#include "checks/FakeWindow.h"
#include "checks/GameSeeds.h"
#include "game/Game.h"
#include "ui/window/frmMain.h"

namespace {

using namespace kelvora;

// The only place callgrind collects (--toggle-collect=*PlayAutoGame*).
[[gnu::noinline]] void PlayAutoGame(const std::function<void()>& click) { click(); }

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

bool Shoot(QWidget& window, const QString& file) {
  // Time for a display server to show what was painted.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
  const QPixmap shown = window.screen()->grabWindow(window.winId());
  return shown.toImage().save(file);
}

int Window(int argc, char* argv[], std::uint64_t seed, const char* shots) {
  QApplication app(argc, argv);
  FakeClock clock(StartTimeOfDay(seed));
  GameRandom random(seed);
  frmMain window(clock, random);
  window.show();
  Settle();  // exposed, painted once, the record given its font
  auto* autoButton = window.findChild<QPushButton*>(QStringLiteral("comAuto"));
  auto* hintButton = window.findChild<QPushButton*>(QStringLiteral("comHint"));
  if (autoButton == nullptr || hintButton == nullptr) {
    std::fprintf(stderr, "no Auto or Hint button\n");
    return 1;
  }
  if (shots != nullptr) {
    for (int hints = 1; hints <= 20; ++hints) {
      hintButton->click();  // White's move and Black's answer
      if ((hints == 3 || hints == 20) &&
          !Shoot(window,
                 QStringLiteral("%1/after-%2-moves.png").arg(QString::fromLocal8Bit(shots)).arg(2 * hints)))
        return 1;
    }
  }
  PlayAutoGame([autoButton] { autoButton->click(); });
  if (shots != nullptr && !Shoot(window, QStringLiteral("%1/end.png").arg(QString::fromLocal8Bit(shots))))
    return 1;
  std::fputs(window.RecordText().c_str(), stdout);
  return 0;
}

int Rules(std::uint64_t seed) {
  GameState state;
  FakeWindow window;
  window.keepsLog = false;
  FakeClock clock(StartTimeOfDay(seed));
  GameRandom random(seed);
  Game game(state, window, clock, random);
  game.Form_Load();
  PlayAutoGame([&game] { game.comAuto_Click(); });
  std::fputs(window.record.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* mode = argc > 1 ? argv[1] : "";
  const std::uint64_t seed =
      GameSeed(argc > 2 && argv[2][0] != '-' ? std::strtoull(argv[2], nullptr, 10) : 1, 0);
  const char* shots = nullptr;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--shots") == 0) shots = argv[i + 1];
  if (std::strcmp(mode, "window") == 0) return Window(argc, argv, seed, shots);
  if (std::strcmp(mode, "rules") == 0) return Rules(seed);
  std::fprintf(stderr, "usage: %s window|rules [seed] [--shots folder]\n", argv[0]);
  return 2;
}
