// The fixed window and the maximise button that Qt's own title bar shows
// under Wayland on every window: pressed, the button asks the window for the
// maximised state, as the tests do here; the window stays where it was, at
// its size, and not maximised, so that the button keeps offering to maximise.
// Under Wayland the place is the one in the compositor's own screenshots.
//
// Weston checks every frame against the state it last configured: a frame
// that does not fill a maximised state ends the program. Any sequence of
// maximise, fullscreen and normal requests must leave the program running,
// the window at its size and place. A state the compositor gives on its own
// (the kiosk shell shows every window fullscreen) stays; the compositor
// then places the window itself.

#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "CompositorShot.h"
#include "WindowHarness.h"

#ifdef KELVORA_TEST_WINDOW_SYSTEM_EVENTS
#include <qpa/qwindowsysteminterface.h>
#endif

using namespace kelvora;
using namespace kelvora::testing;

namespace {

QString Told(const std::optional<QPoint>& at) {
  return at ? QStringLiteral("%1, %2").arg(at->x()).arg(at->y()) : QStringLiteral("nowhere");
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

// Where the window stands: on the compositor's output under Wayland (null
// when it is nowhere to be seen), else where Qt places it.
std::optional<QPoint> WhereTheWindowIs(frmMain& w) {
  if (!OnWayland()) return w.geometry().topLeft();
  const QImage client = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return WhereShown(CompositorShot(), client);
}

// What the title bar's button does: the state toggled on the window.
void PressMaximise(QWindow& window) { window.setWindowStates(window.windowStates() ^ Qt::WindowMaximized); }

// Waits until the compositor shows the window; null if it never does.
std::optional<QPoint> WhereTheWindowShows(frmMain& w) {
  std::optional<QPoint> at;
  for (int tries = 0; tries < 40 && !at; ++tries) {
    QTest::qWait(50);
    at = WhereTheWindowIs(w);
  }
  return at;
}

// One request for states, and the time left to the window system before the next.
struct Request {
  Qt::WindowStates states;
  int thenMs;
};

constexpr Qt::WindowStates kNormal = Qt::WindowNoState, kMaximised = Qt::WindowMaximized,
                           kFullScreen = Qt::WindowFullScreen, kBoth = kMaximised | kFullScreen;

struct Sequence {
  const char* name;
  std::vector<Request> requests;
};

// `count` requests drawn from every state and a few pauses, the same every run.
std::vector<Request> RandomWalk(unsigned seed, int count) {
  const Qt::WindowStates states[] = {kNormal, kMaximised, kFullScreen, kBoth};
  const int pauses[] = {0, 7, 30, 150};
  std::mt19937 draw(seed);
  std::vector<Request> walk;
  for (int i = 0; i < count; ++i) walk.push_back({states[draw() % 4], pauses[draw() % 4]});
  return walk;
}

const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> table = {
      {"maximise while fullscreen, then fullscreen left",
       {{kFullScreen, 300}, {kBoth, 300}, {kMaximised, 300}, {kNormal, 300}}},
      {"maximise while fullscreen at 7 ms", {{kFullScreen, 7}, {kBoth, 7}, {kMaximised, 7}, {kNormal, 7}}},
      {"fullscreen while maximised, then maximise left",
       {{kMaximised, 300}, {kBoth, 300}, {kFullScreen, 300}, {kNormal, 300}}},
      {"fullscreen while maximised at 7 ms", {{kMaximised, 7}, {kBoth, 7}, {kFullScreen, 7}, {kNormal, 7}}},
      {"both at once, then each left", {{kBoth, 300}, {kFullScreen, 300}, {kNormal, 300}}},
      {"maximise, fullscreen, normal at 7 ms", {{kMaximised, 7}, {kFullScreen, 7}, {kNormal, 7}}},
      {"fullscreen, maximise, normal at 7 ms", {{kFullScreen, 7}, {kMaximised, 7}, {kNormal, 7}}},
      {"maximise and normal, twice at 7 ms", {{kMaximised, 7}, {kNormal, 7}, {kMaximised, 7}, {kNormal, 7}}},
      {"fullscreen and normal, twice at 7 ms",
       {{kFullScreen, 7}, {kNormal, 7}, {kFullScreen, 7}, {kNormal, 7}}},
      {"all in one turn of the event loop", {{kFullScreen, 0}, {kBoth, 0}, {kMaximised, 0}, {kNormal, 0}}},
      {"40 requests at random", RandomWalk(22, 40)},
      {"40 more at random", RandomWalk(2027, 40)},
  };
  return table;
}

}  // namespace

class WindowStateTest : public QObject {
  Q_OBJECT

 private slots:
  void maximiseLeavesTheWindowWhereItWas_data() {
    QTest::addColumn<int>("presses");
    QTest::newRow("pressed once") << 1;
    QTest::newRow("pressed three times") << 3;
  }
  void maximiseLeavesTheWindowWhereItWas() {
    QFETCH(int, presses);
    if (OnWayland() && CompositorShot().isNull())
      QSKIP(
          "under Wayland only the compositor's screenshots show the screen: no Weston, or no "
          "weston-screenshooter");
    WindowUnderTest t;
    QWindow& window = *t.w().windowHandle();
    if (OnWayland()) QTest::qWait(300);
    if (window.windowStates().testFlag(Qt::WindowFullScreen))
      QSKIP("the compositor shows the window fullscreen: it places the window itself");
    const std::optional<QPoint> before = WhereTheWindowShows(t.w());
    QVERIFY2(before, "the compositor never showed the window (is it Weston, started with --debug?)");

    for (int press = 0; press < presses; ++press) {
      PressMaximise(window);
      // Time for the compositor to answer, and for its answer to be answered.
      QTest::qWait(OnWayland() ? 400 : 50);
      // A frame of the window's own size: Weston ends a client whose frame
      // does not fill the maximised state it was given.
      t.w().repaint();
      QTest::qWait(OnWayland() ? 200 : 10);
    }
    QVERIFY(!window.windowStates().testFlag(Qt::WindowMaximized));
    QVERIFY(!t.w().isMaximized());
    QCOMPARE(t.w().size(), QSize(541, 380));
    std::optional<QPoint> after;
    for (int tries = 0; tries < 20 && after != before; ++tries) {
      after = WhereTheWindowIs(t.w());
      if (after != before) QTest::qWait(50);
    }
    QCOMPARE(after, before);
  }

  void everySequenceOfStatesLeavesTheWindowAsItWas_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(Sequences().size()); ++row)
      QTest::newRow(Sequences()[row].name) << row;
  }
  void everySequenceOfStatesLeavesTheWindowAsItWas() {
    QFETCH(int, row);
    WindowUnderTest t;
    QWindow& window = *t.w().windowHandle();
    QTest::qWait(OnWayland() ? 300 : 20);
    const Qt::WindowStates given = window.windowStates();  // by the window system, before any request
    // Where the compositor shows the window, if it does: a headless kiosk
    // shell has no seat to give the focus to, and shows none.
    const bool placedByUs = !given.testFlag(Qt::WindowFullScreen);
    // (KWin and Mutter take no screenshots for Weston's client.)
    const bool seen = OnWayland() && placedByUs && !CompositorShot().isNull();
    const std::optional<QPoint> before = seen ? WhereTheWindowShows(t.w()) : WhereTheWindowIs(t.w());
    if (seen)
      QVERIFY2(before, "the compositor never showed the window (is it Weston, started with --debug?)");

    for (const Request& request : Sequences()[row].requests) {
      window.setWindowStates(request.states | given);
      QTest::qWait(request.thenMs);
      t.w().update();  // a frame at every step, as a game on the move would send
    }
    QTest::qWait(OnWayland() ? 400 : 50);
    t.w().repaint();  // a frame of the window's own size, in whatever state the compositor last set
    QTest::qWait(OnWayland() ? 300 : 10);

    QCOMPARE(window.windowStates() & kBoth, given & kBoth);
    QCOMPARE(t.w().size(), QSize(541, 380));
    if (!placedByUs) return;
    std::optional<QPoint> after;
    for (int tries = 0; tries < 20 && after != before; ++tries) {
      after = WhereTheWindowIs(t.w());
      if (after != before) QTest::qWait(50);
    }
    const QString where = QStringLiteral("at %1, first at %2").arg(Told(after), Told(before));
    // Weston's desktop shell now and then places the window anew when
    // set_fullscreen and unset_fullscreen reach it in one batch, without a
    // word to the program (1 run in 5 of a row here): once Qt has sent the
    // request nothing can keep it from that. Shown elsewhere, still whole,
    // the window is told of, not failed; stuck where it was shown
    // fullscreen, it is not seen and fails.
    const auto& requests = Sequences()[row].requests;
    const bool fullscreenAsked = std::any_of(requests.begin(), requests.end(), [](const Request& r) {
      return r.states.testFlag(Qt::WindowFullScreen);
    });
    if (OnWayland() && fullscreenAsked && after) {
      if (after != before) qWarning("the compositor placed the window anew: %s", qPrintable(where));
      return;
    }
    QVERIFY2(after == before, qPrintable(where));
  }

#ifdef KELVORA_TEST_WINDOW_SYSTEM_EVENTS
  // A compositor may show every window maximised; the window does not argue,
  // which would go on for ever.
  void aMaximisedStateTheWindowSystemGivesIsLeftAlone() {
    if (OnWayland()) QSKIP("a real compositor's next configure overrules a report made up here");
    WindowUnderTest t;
    QWindow& window = *t.w().windowHandle();
    QSignalSpy changes(&window, &QWindow::windowStateChanged);
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        &window, Qt::WindowMaximized);
    QTest::qWait(100);
    QVERIFY(window.windowStates().testFlag(Qt::WindowMaximized));
    QCOMPARE(changes.count(), 1);
  }
#endif
};

QTEST_MAIN(WindowStateTest)
#include "WindowStateTest.moc"
