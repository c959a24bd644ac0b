// Closing the window at awkward moments: inside "Auto", during the hops of a
// chain, with a message box open. The game must stop cleanly, nothing of it
// may run afterwards, and the event loop must end with exit code 0.

#include <QtTest>

#include "WindowHarness.h"
#include "game/Position.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

void Soon(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

// Asks the window to close as a person would: the request waits in the queue.
void RequestClose(QWidget& w) { QMetaObject::invokeMethod(&w, &QWidget::close, Qt::QueuedConnection); }

std::string MoveOf(const GameState& st) {
  return CellName(st.FromX, st.FromY) + "-" + CellName(st.ToX, st.ToY);
}

// Nothing the game offers does anything once the window has gone.
void CheckGameIsDone(WindowUnderTest& t) {
  QVERIFY(t.st().WindowClosed);
  QVERIFY(!t.w().isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  const std::string record = t.Record();
  t.Press("comHint");
  t.Press("comAuto");
  t.Press("comNewGame");
  QCOMPARE(t.Record(), record);
  QCOMPARE(t.st().AutoDepth, 0);
}

// A close during the first pause of a chain.
void CloseAtTheFirstPause(FakeClock& clock, WindowUnderTest& t, std::string& move, std::size_t& linesBefore) {
  clock.onNap = [&t, &move, &linesBefore, done = false]() mutable {
    if (done) return;
    done = true;
    move = MoveOf(t.st());
    linesBefore = RecordLines(t.Record()).size();
    RequestClose(t.w());
  };
}

}  // namespace

class ClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void closedInsideAuto() {
    WindowUnderTest t;
    Soon([&] { t.w().close(); });
    t.Press("comAuto");
    // The first pass (White's move and Black's answer) ran, then the close.
    QCOMPARE(RecordLines(t.Record()).size(), std::size_t{2});
    QVERIFY(!t.st().GameOver);
    CheckGameIsDone(t);
  }

  void closedDuringTheHopsOfAChain() {
    FakeClock clock;
    WindowUnderTest t(&clock);
    std::string move;
    std::size_t linesBefore = 0;
    CloseAtTheFirstPause(clock, t, move, linesBefore);
    t.Press("comAuto");
    QVERIFY(!move.empty());
    // The chain under way went to its end, was recorded, and nothing followed
    // but the answer that belongs to the same pass.
    const std::vector<std::string> lines = RecordLines(t.Record());
    QVERIFY(lines.size() > linesBefore);
    QVERIFY2(lines[linesBefore].ends_with(move), lines[linesBefore].c_str());
    QVERIFY(lines.size() <= linesBefore + 2);
    CheckGameIsDone(t);
  }

  void closedWithAMessageBoxOpen_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("yesAsItCloses");  // a Yes that lands in the same turn as the close
    QTest::newRow("a refusal") << false << false;
    QTest::newRow("the restart question") << true << false;
    QTest::newRow("the restart question, Yes as it closes") << true << true;
  }
  void closedWithAMessageBoxOpen() {
    QFETCH(bool, question);
    QFETCH(bool, yesAsItCloses);
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    boxes.onOpen = [&](QMessageBox& box) {
      t.w().close();
      if (yesAsItCloses) box.done(QMessageBox::Yes);
      return true;  // the box is left to the window
    };
    t.Move("d2", "d4");
    const std::string record = t.Record();
    if (question)
      t.Press("comNewGame");
    else
      t.Click("e6");
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(t.Record(), record);  // no new game behind the closed window
    CheckGameIsDone(t);
  }

  // The program's own loop: it returns 0 once the window is closed, whatever
  // the window was doing.
  void theEventLoopEndsWithZero_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("inside Auto") << "auto";
    QTest::newRow("during a chain") << "chain";
    QTest::newRow("with a message open") << "message";
    QTest::newRow("at rest") << "idle";
  }
  void theEventLoopEndsWithZero() {
    QFETCH(QString, when);
    FakeClock clock;
    WindowUnderTest t(&clock);
    MessageBoxAnswerer boxes;
    std::string move;
    std::size_t linesBefore = 0;
    if (when == "auto") {
      Soon([&] {
        Soon([&] { RequestClose(t.w()); });
        t.Press("comAuto");
      });
    } else if (when == "chain") {
      CloseAtTheFirstPause(clock, t, move, linesBefore);
      Soon([&] { t.Press("comAuto"); });
    } else if (when == "message") {
      boxes.onOpen = [&](QMessageBox&) {
        RequestClose(t.w());
        return true;
      };
      Soon([&] { t.Click("e6"); });
    } else {
      Soon([&] { RequestClose(t.w()); });
    }
    QTimer watchdog;  // a hang ends the loop with 1 instead of never
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(60000);
    QCOMPARE(QApplication::exec(), 0);
    CheckGameIsDone(t);
  }
};

QTEST_MAIN(ClosingTest)
#include "ClosingTest.moc"
