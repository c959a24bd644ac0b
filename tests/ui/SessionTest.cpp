// A short scripted session of the real window, from opening to closing, as a
// person might play it: a move, refusals, "Hint", the restart question
// answered both ways, a whole game by "Auto", and a window closed in the
// middle of "Auto". Built with AddressSanitizer it is the leak check of the
// window (LeakSanitizer runs at exit); it also runs under Valgrind:
//   valgrind --leak-check=full --errors-for-leak-kinds=definite ./ui_session_tests

#include <QtTest>

#include "WindowHarness.h"

using namespace kelvora;
using namespace kelvora::testing;

class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void aShortSession() {
    {
      WindowUnderTest t;
      MessageBoxAnswerer boxes;
      t.Move("d2", "d4");  // White's jump, and the computer's answer
      QCOMPARE(t.st().WhitesMoves, 1);
      QCOMPARE(t.st().BlacksMoves, 1);
      t.Click("e8");  // "Only your computer can move black draughts !"
      const int beeps = t.Beeps();
      t.Click("a1");
      t.Click("h1");  // out of reach: a beep, no box, the pick kept
      QCOMPARE(t.Beeps(), beeps + 1);
      QVERIFY(t.st().PieceTaken);
      QCOMPARE(boxes.seen.size(), std::size_t{1});
      t.Click("e8");  // the second refusal in a row
      QCOMPARE(boxes.seen.size(), std::size_t{2});
      t.Press("comHint");
      QCOMPARE(t.st().WhitesMoves, 2);
      boxes.answers = {QMessageBox::No};
      t.Press("comNewGame");
      QCOMPARE(t.st().WhitesMoves, 2);
      boxes.answers = {QMessageBox::Yes};
      t.Press("comNewGame");
      QCOMPARE(t.st().WhitesMoves, 0);
      t.Press("comAuto");
      QVERIFY(t.st().GameOver);
      QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
      t.w().close();
    }
    {
      WindowUnderTest t;
      QTimer::singleShot(0, &t.w(), [&] { t.w().close(); });
      t.Press("comAuto");
      QVERIFY(t.st().WindowClosed);
      QVERIFY(!t.st().GameOver);
      QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
    }
  }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
