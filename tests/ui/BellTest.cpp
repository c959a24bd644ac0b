// The beep: the X server's bell under X11, the desktop's alert sound under
// Wayland, asked for at every beep the window makes, and never waited for.

#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "WindowHarness.h"
#include "ui/desktop/AlertThread.h"
#include "ui/desktop/Bell.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

struct RecordingSound final : SoundPort {
  int requests = 0;
  void PlayAlert() override { ++requests; }
};

// A player that stays in its first sound until let go, as one waiting for
// a sound server that does not answer.
struct StuckPlayer {
  std::mutex mutex;
  std::condition_variable changed;
  bool letGo = false;
  int plays = 0;

  void Play() {
    std::unique_lock<std::mutex> lock(mutex);
    ++plays;
    changed.notify_all();
    changed.wait(lock, [this] { return letGo; });
  }
  void WaitForPlays(int count) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this, count] { return plays >= count; });
  }
  void LetGo() {
    std::lock_guard<std::mutex> lock(mutex);
    letGo = true;
    changed.notify_all();
  }
};

}  // namespace

class BellTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPlatformHasItsBell_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<BellKind>("bell");
    QTest::newRow("X11") << "xcb" << BellKind::SystemBell;
    QTest::newRow("Wayland") << "wayland" << BellKind::AlertSound;
    QTest::newRow("Wayland drawn by EGL") << "wayland-egl" << BellKind::AlertSound;
    QTest::newRow("offscreen") << "offscreen" << BellKind::SystemBell;
  }
  void eachPlatformHasItsBell() {
    QFETCH(QString, platform);
    QFETCH(BellKind, bell);
    QCOMPARE(BellFor(platform), bell);
  }

  // Under Wayland every beep asks for the alert sound; elsewhere none does.
  void everyBeepOfTheWindowIsHeard() {
    RecordingSound sound;
    SoundPort* const before = ReplaceSoundPort(&sound);
    {
      WindowUnderTest t;
      t.Click("d2");                              // White's piece, picked
      for (int i = 0; i < 4; ++i) t.Click("e5");  // out of its reach: a beep each
      t.Click("d4");                              // moved; the computer answers
      t.Press("comHint");                         // White to move: a move, no beep
      QCOMPARE(t.Beeps(), 4);
      const bool alert = BellFor(QGuiApplication::platformName()) == BellKind::AlertSound;
      QCOMPARE(sound.requests, alert ? t.Beeps() : 0);
    }
    ReplaceSoundPort(before);
  }

  // A player that waits for ever holds up no beep: a thousand requests
  // return while it waits, and once it is let go they are one sound more.
  void aBeepNeverWaitsForItsSound() {
    StuckPlayer player;
    {
      AlertThread thread([&player] { player.Play(); });
      thread.PlayAlert();
      player.WaitForPlays(1);
      for (int i = 0; i < 1000; ++i) thread.PlayAlert();
      player.LetGo();
      player.WaitForPlays(2);
    }
    QCOMPARE(player.plays, 2);
  }
};

QTEST_MAIN(BellTest)
#include "BellTest.moc"
