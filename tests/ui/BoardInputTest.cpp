// Clicks on the board through the platform: what reaches the game, in twips,
// and every row of the selection table with its messages, beeps and pictures.

#include <QtTest>

#include "WindowHarness.h"
#include "ui/BoardPicture.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

enum class Setup { None, ByHand, GameOver };

struct ClickCase {
  const char* name;
  Setup setup;
  std::vector<const char*> before;  // cells clicked first
  const char* press;                // the click under test: press here...
  const char* release;              // ...and release here
  const char* message;              // the one message shown, or nullptr
  int beeps;
  int selected;     // the piece selected afterwards, 0 for none
  int recordLines;  // lines in the record afterwards
};

// The messages, exactly.
constexpr const char* kOver = "Game over. Click <Restart Game>.";
constexpr const char* kComputers = "Only your computer can move black draughts !";
constexpr const char* kNotYours = "It is not your turn or it is not your draught !";

// White pieces are numbered from a1 along the ranks (d2 is 8), Black from e6 (e7 is 17).
// clang-format off
const ClickCase kSelectionTable[] = {
    // name                                        setup            before             press rel.  message     beeps sel lines
    {"click after the game is over",               Setup::GameOver, {},                "d2", "d2", kOver,      0, 0,  -1},
    {"press and release on different cells",       Setup::None,     {},                "d2", "d3", nullptr,    0, 0,  0},
    {"a black piece while the computer plays it",  Setup::None,     {},                "e6", "e6", kComputers, 0, 0,  0},
    {"a black piece keeps a white selection",      Setup::None,     {"d2"},            "h8", "h8", kComputers, 0, 8,  0},
    {"a black piece on white's turn, by hand",     Setup::ByHand,   {},                "e6", "e6", kNotYours,  1, 0,  0},
    {"a white piece on black's turn, by hand",     Setup::ByHand,   {"d2", "d4"},      "a1", "a1", kNotYours,  1, 0,  1},
    {"select a piece of the side to move",         Setup::None,     {},                "d2", "d2", nullptr,    0, 8,  0},
    {"another piece takes over the selection",     Setup::None,     {"d2"},            "c2", "c2", nullptr,    0, 7,  0},
    {"piece 1 hands over its selection",           Setup::None,     {"a1"},            "b1", "b1", nullptr,    0, 2,  0},
    {"the selected piece again stays selected",    Setup::None,     {"d2"},            "d2", "d2", nullptr,    0, 8,  0},
    {"an empty cell with nothing selected",        Setup::None,     {},                "e4", "e4", nullptr,    0, 0,  0},
    {"an empty cell out of reach",                 Setup::None,     {"d2"},            "e5", "e5", nullptr,    1, 8,  0},
    {"an empty cell in reach",                     Setup::ByHand,   {"d2"},            "d4", "d4", nullptr,    0, 0,  1},
    {"a black piece on black's turn, by hand",     Setup::ByHand,   {"d2", "d4"},      "e7", "e7", nullptr,    0, 17, 1},
    {"black piece 13 hands over its selection",    Setup::ByHand,   {"d2", "d4", "e6"}, "f6", "f6", nullptr,   0, 14, 1},
};
// clang-format on

void PlayAutoToTheEnd(WindowUnderTest& t) {
  t.Press("comAuto");
  QVERIFY(t.st().GameOver);
}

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
  void everyRowOfTheSelectionTable_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kSelectionTable)); ++i)
      QTest::newRow(kSelectionTable[i].name) << i;
  }
  void everyRowOfTheSelectionTable() {
    QFETCH(int, row);
    const ClickCase& c = kSelectionTable[row];
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    if (c.setup == Setup::ByHand) t.Opponent()->setChecked(false);
    if (c.setup == Setup::GameOver) PlayAutoToTheEnd(t);
    for (const char* cell : c.before) t.Click(cell);
    const std::string recordBefore = t.Record();
    const int beepsBefore = t.Beeps();
    const std::size_t boxesBefore = boxes.seen.size();

    t.Press(CellCentre(c.press));
    t.Release(CellCentre(c.release));

    QCOMPARE(t.Beeps() - beepsBefore, c.beeps);
    QCOMPARE(boxes.seen.size() - boxesBefore, std::size_t{c.message != nullptr ? 1u : 0u});
    if (c.message != nullptr) {
      const SeenBox& box = boxes.seen.back();
      QCOMPARE(box.text, QString::fromLatin1(c.message));
      QCOMPARE(box.title, QStringLiteral("Kelvora"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    CheckSelection(t, c.selected);
    if (c.recordLines < 0)
      QCOMPARE(t.Record(), recordBefore);
    else
      QCOMPARE(static_cast<int>(Lines(t.Record()).size()), c.recordLines);
    if (c.recordLines == 1) QCOMPARE(Lines(t.Record())[0], std::string(" Whites 1: d2-d4"));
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
    QCOMPARE(Lines(t.Record()), (std::vector<std::string>{" Whites 1: d2-d4", " Blacks 1: e7-e5"}));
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
    QCOMPARE(Lines(t.Record()).size(), std::size_t{2});
  }

  void keysAndButtonsAreCodedForTheGame() {
    QCOMPARE(ButtonCode(Qt::LeftButton), 1);
    QCOMPARE(ButtonCode(Qt::RightButton), 2);
    QCOMPARE(ButtonCode(Qt::MiddleButton), 4);
    QCOMPARE(ShiftCode(Qt::NoModifier), 0);
    QCOMPARE(ShiftCode(Qt::ShiftModifier), 1);
    QCOMPARE(ShiftCode(Qt::ControlModifier | Qt::AltModifier), 6);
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
