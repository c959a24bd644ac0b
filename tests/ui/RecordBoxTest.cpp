// The record box: the game's text kept exactly, shown with one line break per
// CR LF, grown by appending and painting only the new part, wrapped at the
// box's width, and scrolled so that the caret the game sets is in view; its
// scroll bar painted in bands for the first paint, as the plain style paints
// it, on the painting thread.

#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <functional>

#include "WindowHarness.h"
#include "ui/window/BandedScrollBarStyle.h"
#include "ui/window/RecordScrollBar.h"
#include "ui/window/RecordText.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

// Threads of Qt's painting pool, by the name Qt gives them.
int PooledThreads() {
  int pooled = 0;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++pooled;
  }
  return pooled;
}

QImage Painted(QWidget& widget, qreal ratio) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

}  // namespace

class RecordBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // First: no other test of this program has painted yet, so a painting pool
  // would have to start its threads here.
  void theFirstPaintStartsNoPaintingThreads() {
    const int before = PooledThreads();
    WindowUnderTest t;
    t.w().grab();
    QCOMPARE(PooledThreads(), before);
  }

  void theBandsPaintAsThePlainStyle_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("lines");
    for (const qreal ratio : {1.0, 1.1, 1.2, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 3.5, 4.0}) {
      QTest::addRow("empty at %g", ratio) << ratio << 0;
      QTest::addRow("scrolled half way at %g", ratio) << ratio << 60;
    }
  }
  void theBandsPaintAsThePlainStyle() {
    QFETCH(qreal, ratio);
    QFETCH(int, lines);
    WindowUnderTest t;
    auto* bar = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"))->verticalScrollBar();
    std::string record;
    for (int n = 1; n <= lines; ++n) record += " Whites " + std::to_string(n) + ": a1-a2\r\n";
    t.w().SetRecordText(record);
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    BandedScrollBarStyle banded;
    bar->setStyle(&banded);
    const QImage inBands = Painted(*bar, ratio);
    QProxyStyle plain;
    bar->setStyle(&plain);
    QCOMPARE(Painted(*bar, ratio), inBands);
    bar->setStyle(nullptr);
  }

  void displayedText_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one line") << " Whites 1: d2-d4\r\n"
                              << " Whites 1: d2-d4\n";
    // A record whose last line has no CR LF gains no break at the end.
    QTest::newRow("result last") << " a\r\n -----\r\n Draw game at 40!"
                                 << " a\n -----\n Draw game at 40!";
    QTest::newRow("a lone CR stays") << "a\rb"
                                     << "a\rb";
  }
  void displayedText() {
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(DisplayedRecord(record.toStdString())), shown);
  }

  void positionsInTheBox_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");
    // " a\r\n b\r\n": the CR of each pair takes no place.
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("before the first CR") << 2 << 2;
    // One CR lies before position 3, so it maps to 3 - 1 = 2, the same place as the position
    // before that CR.
    QTest::newRow("between CR and LF") << 3 << 2;
    QTest::newRow("start of the second line") << 4 << 3;
    QTest::newRow("the end") << 8 << 6;
    // Positions beyond the 8 characters are clamped to the end: 8 less two CRs is 6.
    QTest::newRow("past the end") << 50 << 6;
  }
  void positionsInTheBox() {
    QFETCH(int, position);
    QFETCH(int, shown);
    QCOMPARE(DisplayedPosition(" a\r\n b\r\n", static_cast<std::size_t>(position)),
             static_cast<std::size_t>(shown));
  }

  void whatExtendsTheRecord_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("extends");
    QTest::newRow("a line appended") << " a\r\n"
                                     << " a\r\n b\r\n"
                                     << true;
    QTest::newRow("from empty") << ""
                                << " a\r\n"
                                << true;
    QTest::newRow("emptied") << " a\r\n"
                             << "" << false;
    // Equal texts don't count as an extension, since there is no new part to append.
    QTest::newRow("the same") << " a\r\n"
                              << " a\r\n"
                              << false;
    QTest::newRow("changed") << " a\r\n"
                             << " b\r\n c\r\n"
                             << false;
    // The old text is a prefix here, yet its last CR, shown as it stands while alone, becomes part
    // of a line break once the LF follows. What is already shown would have to change, so
    // appending isn't enough.
    QTest::newRow("inside a CR LF") << " a\r"
                                    << " a\r\n"
                                    << false;
  }
  void whatExtendsTheRecord() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, extends);
    QCOMPARE(ExtendsRecord(before.toStdString(), after.toStdString()), extends);
  }

  void theBoxAppendsOnlyTheNewPart() {
    WindowUnderTest t;
    auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    t.w().SetRecordText(" Whites 1: d2-d4\r\n");
    box->document()->firstBlock().setUserState(7);  // survives only if the block is kept
    t.w().SetRecordText(" Whites 1: d2-d4\r\n Blacks 1: e7-e5\r\n");
    QCOMPARE(t.Record(), std::string(" Whites 1: d2-d4\r\n Blacks 1: e7-e5\r\n"));
    QCOMPARE(box->toPlainText(), QStringLiteral(" Whites 1: d2-d4\n Blacks 1: e7-e5\n"));
    QCOMPARE(box->document()->firstBlock().userState(), 7);
    t.w().SetRecordText(" Whites 1: c2-c4\r\n");  // not an extension: the box is rebuilt
    QCOMPARE(box->toPlainText(), QStringLiteral(" Whites 1: c2-c4\n"));
    // -1 is the state of a block that was never given one, so the marked block is gone.
    QCOMPARE(box->document()->firstBlock().userState(), -1);
    t.w().SetRecordText("");
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(t.Record(), std::string());
  }

  // Appending piece by piece shows what setting the whole text at once shows,
  // with the caret at the same place; the box keeps its first block.
  void appendingShowsWhatSettingShows_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("move lines and the result") << QStringList{" Whites 1: d2-d4\r\n", " Blacks 1: e7-e5\r\n",
                                                              " -----------------\r\n Draw game at 1!"};
    // The second piece begins with the LF that completes the first piece's CR.
    QTest::newRow("a CR LF split across the join") << QStringList{" a\r", "\n b\r\n", " c"};
    QTest::newRow("onto an empty box") << QStringList{"", " a\r\n"};
  }
  void appendingShowsWhatSettingShows() {
    QFETCH(QStringList, pieces);
    WindowUnderTest appended, set;
    auto* box = appended.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    auto* reference = set.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    std::string record;
    for (const QString& piece : pieces) {
      // Read before the piece is joined on, so that the mark goes on once the first text is in and
      // has to survive the later pieces.
      const bool first = record.empty();
      record += piece.toStdString();
      appended.w().AppendRecord(piece.toStdString());
      set.w().SetRecordText(record);
      if (first) box->document()->firstBlock().setUserState(7);
      QCOMPARE(appended.Record(), record);
      QCOMPARE(box->toPlainText(), reference->toPlainText());
      // The end, the middle and the start of the record, counted with its CRs; the reference
      // window supplies the expected place in the box.
      for (const std::size_t at : {record.size(), record.size() / 2, std::size_t{0}}) {
        appended.w().SetRecordCaret(at);
        set.w().SetRecordCaret(at);
        QCOMPARE(box->textCursor().position(), reference->textCursor().position());
      }
    }
    // Only the move lines row gets this far, as the records of the other two both begin with "
    // a\r".
    if (!record.starts_with(" a\r")) QCOMPARE(box->document()->firstBlock().userState(), 7);
  }

  void longTextWrapsAtTheBoxWidth() {
    WindowUnderTest t;
    auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    t.w().SetRecordText(" this line is far too long for the record box to show on one line\r\n");
    // Lets pending layout and scroll bar updates run before they are read.
    QApplication::processEvents();
    // A block is one line of the record, so more than one layout line in it means that it wrapped.
    QVERIFY(box->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QVERIFY(box->verticalScrollBar()->isVisible());
  }

  void theCaretBringsTheNewestLineIntoView() {
    WindowUnderTest t;
    auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    std::string record;
    for (int n = 1; n <= 60; ++n) {
      record += " Whites " + std::to_string(n) + ": a1-a2\r\n";
      t.w().SetRecordText(record);
      t.w().SetRecordCaret(record.size());
    }
    // The caret was set in record positions but is read in box positions. The 60 lines make 1131
    // characters with their CRs and 1071 without, and the caret must stand at 1071.
    QCOMPARE(box->textCursor().position(), static_cast<int>(box->toPlainText().size()));
    QVERIFY(box->verticalScrollBar()->value() > 0);
    // Both rectangles are in viewport coordinates, so the whole caret must lie inside the visible
    // area.
    QVERIFY(box->viewport()->rect().contains(box->cursorRect()));
    // The caret at the start scrolls back up.
    t.w().SetRecordCaret(0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
  }

  // A line added paints itself and scrolls the rest into place, and the
  // scroll bar repaints where its slider moved: what the screen holds of the
  // box and its bar stays what a fresh paint of them shows, line after line
  // past the box's height, with the result block, and rebuilt empty.
  void theScreenShowsTheBoxAsAFreshPaint() {
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
      QSKIP("under Wayland only the compositor's screenshots show the screen");
    WindowUnderTest t;
    // At other scales a widget painted alone lands on other device pixels.
    if (t.w().devicePixelRatioF() != 1.0) QSKIP("compared at scale 1 only");
    auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    QWidget* view = box->viewport();
    const auto shows = [&](QWidget* part) {
      const QImage screen = t.w().screen()->grabWindow(t.w().winId()).toImage();
      const QRect where(part->mapTo(&t.w(), QPoint(0, 0)) * screen.devicePixelRatio(),
                        part->size() * screen.devicePixelRatio());
      return screen.copy(where).convertToFormat(QImage::Format_RGB32) ==
             part->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto onScreen = [&] {
      QApplication::processEvents();
      return shows(view) && shows(box->verticalScrollBar());
    };
    std::string record;
    const auto write = [&](const std::string& text) {
      record += text;
      t.w().AppendRecord(text);
      t.w().SetRecordCaret(record.size());
    };
    for (int n = 1; n <= 40; ++n) {
      write(" Whites " + std::to_string(n) + ": a1-a2\r\n");
      QVERIFY2(onScreen(), qPrintable(QStringLiteral("after line %1").arg(n)));
    }
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QVERIFY(view->rect().contains(box->cursorRect()));
    write(" -----------------\r\n Draw game at 40!");
    QVERIFY(onScreen());
    QVERIFY(view->rect().contains(box->cursorRect()));
    t.w().SetRecordText("");
    QVERIFY(onScreen());
  }

  // The record's scroll bar repaints only where its slider moved: at every
  // scale, a fresh paint after a change differs from one before it only in
  // the region the bar asked to repaint, as lines come, as the caret goes to
  // the start, and as a new game empties the record.
  void theScrollBarRepaintsAllThatMoved_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
  }
  void theScrollBarRepaintsAllThatMoved() {
    QFETCH(qreal, ratio);
    RecordScrollBar bar;
    bar.resize(14, 231);
    bar.setPageStep(16);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    struct RegionSpy : QObject {
      QRegion painted;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } spy;
    bar.installEventFilter(&spy);
    const auto painting = [&] {
      QImage image(bar.size() * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      bar.render(&image);
      return image;
    };
    const auto repaintsAllThatChanges = [&](const std::function<void()>& change) {
      const QImage before = painting();
      spy.painted = QRegion();
      change();
      // One turn of the event loop for the bar to weigh its changes, one to paint.
      QApplication::processEvents();
      QApplication::processEvents();
      const QRegion repainted = spy.painted;  // rendering paints the bar too
      const QImage after = painting();
      for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
          if (after.pixel(x, y) != before.pixel(x, y) &&
              !repainted.contains(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio))))
            return false;
      return true;
    };
    for (int lines = 1; lines <= 120; ++lines) {
      // As the record box sets its bar for a line added and scrolled to.
      const bool repaints = repaintsAllThatChanges([&] {
        bar.setRange(0, std::max(0, lines - bar.pageStep()));
        bar.setValue(bar.maximum());
      });
      QVERIFY2(repaints, qPrintable(QStringLiteral("%1 lines").arg(lines)));
    }
    QVERIFY(repaintsAllThatChanges([&] { bar.setValue(0); }));
    QVERIFY(repaintsAllThatChanges([&] { bar.setRange(0, 0); }));
  }

  // Where Qt paints the bar whole of its own (a hop drawn at once between a
  // change and the bar's weighing of it, a new size), the slider the bar
  // then moves leaves nothing of itself behind on the screen.
  void theBarLeavesNoSliderBehind_data() {
    QTest::addColumn<bool>("resized");
    QTest::newRow("painted before it weighs a change") << false;
    QTest::newRow("resized") << true;
  }
  void theBarLeavesNoSliderBehind() {
    QFETCH(bool, resized);
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
      QSKIP("under Wayland only the compositor's screenshots show the screen");
    RecordScrollBar bar;
    bar.resize(14, 231);
    bar.setRange(0, 100);
    bar.setValue(100);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    if (bar.devicePixelRatioF() != 1.0) QSKIP("compared at scale 1 only");
    QApplication::processEvents();
    if (resized) {
      bar.resize(14, 400);
      QApplication::processEvents();
      bar.setValue(0);
    } else {
      bar.setValue(50);
      bar.repaint();
      bar.setValue(100);
    }
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(bar.screen()->grabWindow(bar.winId()).toImage().convertToFormat(QImage::Format_RGB32),
             bar.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  void theUserCannotEditTheRecord() {
    WindowUnderTest t;
    auto* box = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    t.w().SetRecordText(" Whites 1: d2-d4\r\n");
    box->setFocus();
    // Typing tries to insert and Backspace to delete; neither may alter the shown text or the
    // record behind it.
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), QStringLiteral(" Whites 1: d2-d4\n"));
    QCOMPARE(t.Record(), std::string(" Whites 1: d2-d4\r\n"));
  }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RecordBoxTest)
#include "RecordBoxTest.moc"
