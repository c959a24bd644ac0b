// Clicks on the board through the platform: what reaches the game, in twips,
// and what the window shows of it: the selection in the pictures, its boxes.
// Which click selects, moves or is refused is the game's (BoardClicksTest).

#include <QtTest>

#include "WindowHarness.h"
#include "ui/window/BoardPicture.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

void CheckSelection(WindowUnderTest& t, int selected) {
  for (int n = 1; n <= 24; ++n) {
    const QString which = QStringLiteral("piece %1").arg(n);
    QVERIFY2(t.ShowsSelected(n) == (n == selected), qPrintable(which));
    if (n != selected) QVERIFY2(t.ShowsNormal(n), qPrintable(which));
  }
  QCOMPARE(t.st().PieceTaken, selected != 0);
  if (selected != 0) QCOMPARE(t.st().PieceNo, selected);
}

}  // namespace

class BoardInputTest : public QObject {
  Q_OBJECT

 private slots:
  // A refusal is a box of the window's own: its title, no icon, OK alone, the
  // game's text exactly; the selection under it stays.
  void aRefusalIsAPlainBoxWithOk() {
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    t.Click("d2");
    t.Click("e6");  // the computer plays Black
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Only your computer can move black draughts !"));
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kelvora"));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(t.Beeps(), 0);
    CheckSelection(t, 8);
  }

  // The selection as the pictures show it, for both colours: the piece picked
  // shows its colour's selected picture, the one it replaces its normal
  // picture again (pieces 1 and 13 take theirs from another piece).
  void theSelectionShowsInThePictures() {
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    t.Opponent()->setChecked(false);
    struct Step {
      const char* cell;
      int selected, beeps;
    };
    const Step steps[] = {
        {"a1", 1, 0},  {"b1", 2, 0},  {"a1", 1, 0},  {"d2", 8, 0},
        {"e5", 8, 1},  // out of reach: a beep, still selected
        {"d4", 0, 1},  // moved; Black to move, by hand
        {"e6", 13, 1}, {"f6", 14, 1}, {"e6", 13, 1}, {"e7", 17, 1},
    };
    for (const Step& step : steps) {
      t.Click(step.cell);
      CheckSelection(t, step.selected);
      QCOMPARE(t.Beeps(), step.beeps);
      if (QTest::currentTestFailed())
        QFAIL(qPrintable(QStringLiteral("after the click on %1").arg(step.cell)));
    }
    QVERIFY(boxes.seen.empty());
    QCOMPARE(t.Record(), std::string(" Whites 1: d2-d4\r\n"));
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }

  void aPressOverAPieceReachesTheBoard() {
    WindowUnderTest t;
    auto* board = t.Find<BoardPicture>(QStringLiteral("imgBrd"));
    QSignalSpy presses(board, &BoardPicture::pressed);
    const QPoint imageCentre = t.Image(11)->geometry().topLeft() + QPoint(16, 16);  // piece 11 stands on c3
    QCOMPARE(imageCentre, QPoint(131, 251));
    t.Press(imageCentre);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses[0][2].toDouble(), 1500.0);
    QCOMPARE(presses[0][3].toDouble(), 3300.0);
    QCOMPARE(t.st().CellX, 3);
    QCOMPARE(t.st().CellY, 3);
    t.Release(imageCentre);
    CheckSelection(t, 11);
  }

  void anyButtonPlays_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 2;
    QTest::newRow("middle") << Qt::MiddleButton << 4;
  }
  void anyButtonPlays() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    WindowUnderTest t;
    QSignalSpy releases(t.Find<BoardPicture>(QStringLiteral("imgBrd")), &BoardPicture::released);
    t.Click("d2", button);
    CheckSelection(t, 8);
    t.Click("d4", button);
    QCOMPARE(RecordLines(t.Record()).size(), std::size_t{2});  // the move and the computer's answer
    QCOMPARE(RecordLines(t.Record())[0], std::string(" Whites 1: d2-d4"));
    QCOMPARE(releases.count(), 2);
    QCOMPARE(releases[0][0].toInt(), code);
  }

  // Qt reports the second press of a double click as its own event: it is
  // still a press for the game.
  void aDoubleClickIsTwoClicks() {
    WindowUnderTest t;
    QSignalSpy presses(t.Find<BoardPicture>(QStringLiteral("imgBrd")), &BoardPicture::pressed);
    QTest::mouseDClick(t.w().windowHandle(), Qt::LeftButton, Qt::NoModifier, CellCentre("d2"));
    QCOMPARE(presses.count(), 2);
    CheckSelection(t, 8);
    t.Click("d4");
    QCOMPARE(RecordLines(t.Record()).size(), std::size_t{2});
  }

  // The keys held during a click reach the game's handlers as it codes
  // them: 1 Shift, 2 Ctrl, 4 Alt, added up.
  void heldKeysReachTheGame_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<int>("code");
    QTest::newRow("none") << Qt::KeyboardModifiers(Qt::NoModifier) << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << 6;
    QTest::newRow("all three") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
  }
  void heldKeysReachTheGame() {
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(int, code);
    WindowUnderTest t;
    auto* board = t.Find<BoardPicture>(QStringLiteral("imgBrd"));
    QSignalSpy presses(board, &BoardPicture::pressed), releases(board, &BoardPicture::released);
    QTest::mousePress(t.w().windowHandle(), Qt::LeftButton, keys, CellCentre("d2"));
    QTest::mouseRelease(t.w().windowHandle(), Qt::LeftButton, keys, CellCentre("d2"));
    QCOMPARE(presses.count(), 1);
    QCOMPARE(releases.count(), 1);
    QCOMPARE(presses[0][1].toInt(), code);
    QCOMPARE(releases[0][1].toInt(), code);
    CheckSelection(t, 8);  // held keys change nothing of a click
  }

  // A release away from the press cell, on or off the board, does nothing; so
  // does a press that did not start on the board.
  void releasesOffTheBoardAreIgnored_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::newRow("right of the board") << CellCentre("d4") << QPoint(355, CellCentre("d4").y());
    QTest::newRow("above the board") << CellCentre("d4") << QPoint(CellCentre("d4").x(), 30);
    QTest::newRow("on the record box") << CellCentre("d4") << QPoint(450, 200);
    QTest::newRow("outside the window") << CellCentre("d4") << QPoint(600, 500);
    QTest::newRow("pressed on the frame") << QPoint(16, CellCentre("d4").y()) << CellCentre("d4");
  }
  void releasesOffTheBoardAreIgnored() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    t.Click("d2");  // selected; a move to d4 would be legal
    t.Press(press);
    t.Release(release);
    CheckSelection(t, 8);
    QCOMPARE(t.Record(), std::string());
    QCOMPARE(t.Beeps(), 0);
    QVERIFY(boxes.seen.empty());
  }

  void aNewGameShowsEveryPieceNormal() {
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    t.Move("d2", "d4");
    t.Click("c2");
    CheckSelection(t, 7);
    t.Press("comNewGame");
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Are you sure you want to begin a new game ?"));
    QCOMPARE(boxes.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes.seen[0].defaultButton, QMessageBox::Yes);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kelvora"));
    CheckSelection(t, 0);
    QCOMPARE(t.Record(), std::string());
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }
};

QTEST_MAIN(BoardInputTest)
#include "BoardInputTest.moc"
