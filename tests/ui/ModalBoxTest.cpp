// A message box or the restart question holds off every input to the window
// while it is open, whatever its source: the mouse and the keys (which Qt
// keeps from a blocked window), and assistive technology's actions (a cell's
// "press", a button's "press", the check box's "toggle"), which reach the
// widgets directly and run inside the box's own event loop. An action refused
// this way is dropped, as Qt drops a blocked window's clicks: nothing of it
// happens once the box has closed either.

#include <QAccessible>
#include <QtTest>

#include "WindowHarness.h"
#include "game/Texts.h"
#include "ui/window/BoardCells.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

// Long enough for a button's animated click (100 ms) to land while the box is open.
constexpr int kBoxOpenMs = 400;

QAccessibleActionInterface* ActionsOf(QObject* object) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
  return a != nullptr ? a->actionInterface() : nullptr;
}

QAccessibleActionInterface* CellActions(WindowUnderTest& t, std::string_view cell) {
  auto [x, y] = CellAt(cell);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(t.Find(QStringLiteral("imgBrd")));
  return board->child(cells::IndexOf(x, y))->actionInterface();
}

void Press(QAccessibleActionInterface* actions) {
  actions->doAction(QAccessibleActionInterface::pressAction());
}

// Everything a person or a screen reader can do to the window, done while a
// box is open: the board by every route, the three buttons, the check box by
// one of its two actions (both together would cancel out).
void EveryInput(WindowUnderTest& t, const QString& checkBoxAction) {
  for (int i = 0; i < 4; ++i) Press(CellActions(t, "h8"));
  Press(CellActions(t, "d2"));
  t.Click("c3");  // the mouse, through the platform
  Press(ActionsOf(t.Button("comHint")));
  Press(ActionsOf(t.Button("comAuto")));
  Press(ActionsOf(t.Button("comNewGame")));
  ActionsOf(t.Opponent())->doAction(checkBoxAction);
  QTest::keyClick(t.w().windowHandle(), Qt::Key_Space);  // the focused check box, by key
}

// From the box's own event loop, once the answerer has let go of it.
void Soon(QMessageBox& box, std::function<void()> action) { QTimer::singleShot(0, &box, std::move(action)); }

// What the game looked like when the box opened.
struct Snapshot {
  std::string record;
  int whiteMoves = 0, blackMoves = 0;
  bool pieceTaken = false, opponent = true;
  int autoDepth = 0;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(WindowUnderTest& t) {
  return {t.Record(),        t.st().WhitesMoves,        t.st().BlacksMoves,
          t.st().PieceTaken, t.Opponent()->isChecked(), t.st().AutoDepth};
}

// Answers the first box that opens: notes the game as it opened, tries every
// input while it is open, notes the game again and presses `answer`. A second
// box is let go (the test has failed then).
void TryEverythingThenAnswer(MessageBoxAnswerer& answerer, WindowUnderTest& t, const QString& checkBoxAction,
                             QMessageBox::StandardButton answer, Snapshot& atOpen, Snapshot& atAnswer) {
  answerer.onOpen = [&answerer, &t, checkBoxAction, answer, &atOpen, &atAnswer](QMessageBox& box) {
    if (answerer.seen.size() > 1) return false;
    atOpen = Take(t);
    Soon(box, [&t, checkBoxAction] { EveryInput(t, checkBoxAction); });
    QTimer::singleShot(kBoxOpenMs, &box, [&t, &box, answer, &atAnswer] {
      atAnswer = Take(t);
      box.button(answer)->click();
    });
    return true;
  };
}

}  // namespace

class ModalBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // A screen reader presses h8 with the computer playing Black: one message.
  // Whatever is done while it is open changes nothing and opens no other box.
  void aMessageHoldsOffEveryInput() {
    WindowUnderTest t;
    t.Click("c2");  // a selection that must survive
    MessageBoxAnswerer answerer;
    Snapshot atOpen, whileOpen;
    TryEverythingThenAnswer(answerer, t, QAccessibleActionInterface::toggleAction(), QMessageBox::Ok, atOpen,
                            whileOpen);
    Press(CellActions(t, "h8"));
    QTRY_VERIFY(!answerer.seen.empty() && QApplication::activeModalWidget() == nullptr);
    QTest::qWait(kBoxOpenMs);  // dropped, not waiting: nothing comes after the box either

    QCOMPARE(answerer.Texts(), std::vector<QString>{QString::fromLatin1(texts::kOnlyComputerMovesBlack)});
    QCOMPARE(whileOpen, atOpen);
    QCOMPARE(Take(t), atOpen);
    QVERIFY(t.st().PieceTaken);
    QCOMPARE(t.st().PieceNo, t.st().Board(3, 2));
    QVERIFY(t.Opponent()->isChecked());
    QCOMPARE(t.Beeps(), 0);
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));

    // Afterwards the window takes input as before.
    Press(CellActions(t, "c4"));
    QTRY_COMPARE(RecordLines(t.Record()).size(), std::size_t{2});
  }

  // The restart question holds off "Auto" pressed through assistive
  // technology, and Yes starts the new game at once.
  void theRestartQuestionHoldsOffAuto() {
    WindowUnderTest t;
    t.Move("c3", "c4");
    QCOMPARE(RecordLines(t.Record()).size(), std::size_t{2});
    MessageBoxAnswerer answerer;
    Snapshot atOpen, atYes;
    TryEverythingThenAnswer(answerer, t, QAccessibleActionInterface::pressAction(), QMessageBox::Yes, atOpen,
                            atYes);
    t.Press("comNewGame");  // returns once the question is answered and its handler is done

    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(answerer.seen[0].text, QString::fromLatin1(texts::kNewGameQuestion));
    QCOMPARE(atYes, atOpen);
    QCOMPARE(t.Record(), std::string());  // the new game, at once
    QCOMPARE(t.st().WhitesMoves, 0);
    QVERIFY(!t.st().GameOver);
    QTest::qWait(kBoxOpenMs);
    QCOMPARE(t.Record(), std::string());  // and nothing pressed meanwhile follows
    QCOMPARE(t.st().AutoDepth, 0);
    QCOMPARE(t.Beeps(), 0);
    QVERIFY(t.Opponent()->isChecked());
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }

  // The same question inside "Auto": the loop waits below the box; Yes lets
  // it go on with the new game, and the presses made meanwhile start nothing.
  void theQuestionInsideAuto() {
    WindowUnderTest t;
    MessageBoxAnswerer answerer;
    Snapshot atOpen, atYes;
    bool asked = false;
    TryEverythingThenAnswer(answerer, t, QAccessibleActionInterface::pressAction(), QMessageBox::Yes, atOpen,
                            atYes);
    // After the first pass of "Auto", the restart button is clicked.
    QTimer::singleShot(0, &t.w(), [&] {
      asked = true;
      t.Press("comNewGame");
    });
    t.Press("comAuto");

    QVERIFY(asked);
    QCOMPARE(answerer.seen.size(), std::size_t{1});
    QCOMPARE(atYes, atOpen);
    QCOMPARE(atOpen.autoDepth, 1);
    QVERIFY(t.st().GameOver);  // the new game, played to its end by the one loop
    QCOMPARE(t.st().AutoDepth, 0);
    QVERIFY(t.Opponent()->isChecked());
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }
};

QTEST_MAIN(ModalBoxTest)
#include "ModalBoxTest.moc"
