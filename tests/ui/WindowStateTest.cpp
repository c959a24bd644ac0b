// The fixed window and the maximise button that Qt's own title bar shows
// under Wayland on every window: pressed, the button asks the window for the
// maximised state, as the tests do here; the window stays where it was, at
// its size, and not maximised, so that the button keeps offering to maximise.
// Under Wayland the place is the one in the compositor's own screenshots.

#include <QWindow>
#include <QtTest>
#include <optional>

#include "CompositorShot.h"
#include "WindowHarness.h"

#ifdef KELVORA_TEST_WINDOW_SYSTEM_EVENTS
#include <qpa/qwindowsysteminterface.h>
#endif

using namespace kelvora;
using namespace kelvora::testing;

namespace {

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
    if (OnWayland() && Screenshooter().isEmpty())
      QSKIP("under Wayland only the compositor's screenshots show the screen: no weston-screenshooter");
    WindowUnderTest t;
    QWindow& window = *t.w().windowHandle();
    std::optional<QPoint> before;
    for (int tries = 0; tries < 40 && !before; ++tries) {
      QTest::qWait(50);
      before = WhereTheWindowIs(t.w());
    }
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
