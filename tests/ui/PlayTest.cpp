// Whole moves and games through the window: a person's move and the
// computer's answer on screen, the buttons and the check box reaching the
// game, "Auto" to the end of a game, and every hop of a chain on screen
// before its pause. What happens inside "Auto" is the game's (HintAutoTest);
// events inside it through the real event loop, the window storm's.

#include <QScrollBar>
#include <QtTest>
#include <regex>

#include "CompositorShot.h"
#include "WindowHarness.h"
#include "game/Position.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

void CheckFinishedRecord(WindowUnderTest& t) {
  const GameState& st = t.st();
  QVERIFY(st.GameOver);
  const std::vector<std::string> lines = RecordLines(t.Record());
  QCOMPARE(static_cast<int>(lines.size()), st.WhitesMoves + st.BlacksMoves + 2);
  QCOMPARE(lines[lines.size() - 2], std::string(" -----------------"));
  QVERIFY2(std::regex_match(lines.back(), std::regex(" (Whites won by [1-9][0-9]*|Blacks won by [1-9][0-9]*|"
                                                     "Draw game at [1-9][0-9]*)!")),
           lines.back().c_str());
  QVERIFY(t.Record().ends_with("!"));
  // The end of the record is in view, with the caret behind the "!".
  auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
  QVERIFY(box->viewport()->rect().contains(box->cursorRect()));
  QVERIFY(box->verticalScrollBar()->value() > 0);
  QCOMPARE(box->textCursor().position(), static_cast<int>(box->toPlainText().size()));
  QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  QVERIFY(!t.Image(kWhiteSelectedImage)->isVisible());
  QVERIFY(!t.Image(kBlackSelectedImage)->isVisible());
}

}  // namespace

class PlayTest : public QObject {
  Q_OBJECT

 private slots:
  void aPersonsMoveAndTheComputersAnswer() {
    WindowUnderTest t;
    t.Click("d2");
    t.Click("d4");
    // Which answer the computer takes is the game's to pin; the window shows
    // whichever it is: in the box, one break per line, and on the board.
    const std::vector<std::string> lines = RecordLines(t.Record());
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[0], std::string(" Whites 1: d2-d4"));
    const auto answer = ParseMoveLine(lines[1]);
    QVERIFY(answer && !answer->white && answer->number == 1);
    QCOMPARE(t.Shown(), QString::fromStdString(lines[0] + "\n" + lines[1] + "\n"));
    QCOMPARE(t.LabelText("lblW"), QStringLiteral("White: 2%      ( 1 moves )"));
    QCOMPARE(t.Image(8)->geometry().center() + QPoint(1, 1), CellCentre("d4"));
    const int answered = t.st().Board(answer->to.x, answer->to.y);
    QVERIFY(IsBlackPiece(answered));
    const std::string to{static_cast<char>('a' + answer->to.x - 1), static_cast<char>('0' + answer->to.y)};
    QCOMPARE(t.Image(answered)->geometry().center() + QPoint(1, 1), CellCentre(to));
    QVERIFY(t.st().WhitesTurn);
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }

  void hintPlaysWhitesMove() {
    WindowUnderTest t;
    t.Click("c2");  // a pending selection is put down when the computer moves
    t.Press("comHint");
    const std::vector<std::string> lines = RecordLines(t.Record());
    QCOMPARE(lines.size(), std::size_t{2});  // Hint's move and the answer, as the game chose them
    QVERIFY(lines[0].starts_with(" Whites 1: ") && lines[1].starts_with(" Blacks 1: "));
    QCOMPARE(t.Beeps(), 0);
    QVERIFY(!t.st().PieceTaken);
    QVERIFY(t.ShowsNormal(7));
    QVERIFY2(t.Broken().empty(), qPrintable(Joined(t.Broken())));
  }

  // The check box is read whenever the game asks, however it was changed.
  void theOpponentBoxIsReadAfresh() {
    WindowUnderTest t;
    t.Opponent()->setChecked(false);
    t.Move("d2", "d4");
    QCOMPARE(RecordLines(t.Record()).size(), std::size_t{1});
    QTest::keyClick(t.Opponent(), Qt::Key_Space);  // ticked again from the keyboard
    QVERIFY(t.Opponent()->isChecked());
    MessageBoxAnswerer boxes;
    t.Click("e7");
    QCOMPARE(boxes.Texts(),
             std::vector<QString>{QStringLiteral("Only your computer can move black draughts !")});
  }

  // A whole game in the window: the record ends in view with its result,
  // and no piece is left selected.
  void autoPlaysAWholeGame() {
    WindowUnderTest t;
    t.Press("comAuto");
    CheckFinishedRecord(t);
    QCOMPARE(t.st().AutoDepth, 0);
  }

  // What the screen shows at every pause of a chain is the window as it
  // stands: the hop has been drawn before the game waits. Under Wayland the
  // compositor alone knows what is shown; its screenshots are taken while the
  // game waits, so they show only what reached it without the event loop.
  void everyHopIsOnScreenBeforeItsPause() {
    FakeClock clock;
    WindowUnderTest t(&clock);
    const GameState& st = t.st();
    const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    QPoint windowAt;  // the client area's place in the compositor's output
    int mostShots = 0;
    if (wayland) {
      if (Screenshooter().isEmpty())
        QSKIP("under Wayland only the compositor's screenshots show the screen: no weston-screenshooter");
      const QImage client = t.w().grab().toImage().convertToFormat(QImage::Format_RGB32);
      std::optional<QPoint> found;
      for (int tries = 0; tries < 40 && !found; ++tries) {
        QTest::qWait(50);
        found = WhereShown(CompositorShot(), client);
      }
      QVERIFY2(found, "the compositor never showed the window (is it Weston, started with --debug?)");
      windowAt = *found;
    }
    const QString keepShots = qEnvironmentVariable("KELVORA_KEEP_HOP_SHOTS");  // a folder for the shots
    auto onScreen = [&](const QImage& asItStands, int hop) {
      if (!wayland)
        return t.w().screen()->grabWindow(t.w().winId()).toImage().convertToFormat(QImage::Format_RGB32) ==
               asItStands;
      // The compositor may take a frame to show a commit it has: a few shots,
      // all while the game still waits.
      QImage output;
      bool shown = false;
      for (int shot = 1; shot <= 4 && !shown; ++shot) {
        output = CompositorShot();
        shown = !output.isNull() && output.copy(QRect(windowAt, asItStands.size())) == asItStands;
        mostShots = std::max(mostShots, shot);
      }
      if (!keepShots.isEmpty()) output.save(QDir(keepShots).filePath(QStringLiteral("hop-%1.png").arg(hop)));
      return shown;
    };
    std::array<QPoint, kLastPiece + 1> lastSeen{};
    std::array<int, 7> lastMove{};
    int hops = 0, chain = 0, longestChain = 0;
    clock.onNap = [&] {
      std::array<QPoint, kLastPiece + 1> now{};
      for (int n = 1; n <= 24; ++n) now[n] = t.Image(n)->pos();
      if (now == lastSeen) return;  // a later nap of the same pause
      lastSeen = now;
      ++hops;
      // The game is inside a chain: the Board still holds the piece on its start cell.
      const std::array<int, 7> move{st.PieceNo, st.FromX,       st.FromY,      st.ToX,
                                    st.ToY,     st.WhitesMoves, st.BlacksMoves};
      QCOMPARE(st.Board(st.FromX, st.FromY), st.PieceNo);
      chain = move == lastMove ? chain + 1 : 1;
      lastMove = move;
      longestChain = std::max(longestChain, chain);
      // The piece stands on a landing cell...
      const QPoint at = now[st.PieceNo];
      QCOMPARE((at.x() + 5) % 40, 0);
      QCOMPARE((355 - at.y()) % 40, 0);
      // ...and that is what the screen shows.
      const QImage asItStands = t.w().grab().toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2(onScreen(asItStands, hops),
               qPrintable(QStringLiteral("hop %1 of piece %2 is not on screen").arg(chain).arg(st.PieceNo)));
    };
    t.Press("comAuto");
    clock.onNap = nullptr;
    QVERIFY(st.GameOver);
    QVERIFY2(longestChain >= 2, "no chain of two hops or more came up");
    QVERIFY(clock.TotalNapped() >= double{kHopPause} * hops - 1e-6);
    if (wayland)
      qInfo("%d hops, each in the compositor's output by its shot number %d at the latest", hops, mostShots);
  }
};

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
