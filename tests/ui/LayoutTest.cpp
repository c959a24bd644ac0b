// The window as built: every control at its place with its settings, the
// pictures, the stacking and focus orders, the coordinate glyphs where the
// columns and rows are, and every caption fitting its control.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "Ink.h"
#include "WindowHarness.h"
#include "game/Progress.h"
#include "ui/window/CoordinateStrip.h"
#include "ui/window/Fonts.h"
#include "ui/window/Layout.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

// Where the placement test expects a control to be: visible and wholly inside the 541 x 380 client
// area, visible but starting at or below its bottom edge, or not visible at all.
enum class Where { Client, BelowClient, Hidden };

// One expected control. Twips and pixels are both written out, so the test checks the conversion
// and the placement against separate figures.
struct Row {
  const char* name;
  // Compared with inherits(), so a subclass of the named Qt class passes too.
  const char* kind;
  // Left, top, width and height at 15 twips to the pixel: lblW at 5655, 210 stands at pixel 377,
  // 14.
  layout::TwipsRect twips;
  QRect pixels;
  // An empty string is still checked: txtMove has to start without text.
  const char* caption;  // nullptr: no caption to check
  Where where;
};

// The two tables of the window, typed from the design, twips and pixels both.
// clang-format off
const Row kRows[] = {
    {"lbl1(0)",    "QFrame",         {210, 210, 5310, 5310},  {14, 14, 354, 354},   nullptr, Where::Client},
    {"imgBrd",     "QLabel",         {465, 465, 4800, 4800},  {31, 31, 320, 320},   nullptr, Where::Client},
    {"lbl1(1)",    "QFrame",         {300, 690, 105, 4275},   {20, 46, 7, 285},     nullptr, Where::Client},
    {"lbl1(2)",    "QFrame",         {5325, 720, 105, 4290},  {355, 48, 7, 286},    nullptr, Where::Client},
    {"lbl1(3)",    "QFrame",         {660, 5265, 4335, 195},  {44, 351, 289, 13},   nullptr, Where::Client},
    {"lblW",       "QLabel",         {5655, 210, 2310, 300},  {377, 14, 154, 20},   "White: 0%      ( 0 moves )",
                                                                                             Where::Client},
    {"lblB",       "QLabel",         {5655, 675, 2310, 300},  {377, 45, 154, 20},   "Black: 0%      ( 0 moves )",
                                                                                             Where::Client},
    {"chkOpp",     "QCheckBox",      {5655, 1155, 2220, 195}, {377, 77, 148, 13},   "Play against the computer",
                                                                                             Where::Client},
    {"txtMove",    "QPlainTextEdit", {5655, 1500, 2310, 3495}, {377, 100, 154, 233}, "",     Where::Client},
    {"comNewGame", "QPushButton",    {6210, 5160, 1230, 360}, {414, 344, 82, 24},   "Restart game", Where::Client},
    {"comAuto",    "QPushButton",    {210, 5730, 915, 360},   {14, 382, 61, 24},    "Auto",  Where::BelowClient},
    {"chkDeb",     "QCheckBox",      {1485, 5805, 810, 195},  {99, 387, 54, 13},    "Debug", Where::BelowClient},
    {"comHint",    "QPushButton",    {7050, 5700, 915, 360},  {470, 380, 61, 24},   "Hint",  Where::BelowClient},
    {"imgD(0)",    "QLabel",         {4725, 4725, 480, 480},  {315, 315, 32, 32},   nullptr, Where::Hidden},
    {"imgD(25)",   "QLabel",         {525, 510, 480, 480},    {35, 34, 32, 32},     nullptr, Where::Hidden},
};
// clang-format on

QString CaptionOf(QWidget* w) {
  // QAbstractButton covers push buttons and check boxes alike. A widget of none of the three kinds
  // gives an empty string.
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
  return {};
}

// The room a control's style leaves for its text.
QRect TextRoom(QWidget* w) {
  // A label draws its own text, so its room is worked out from its frame, margin and indent. The
  // other controls ask the style further down.
  if (auto* label = qobject_cast<QLabel*>(w)) {
    int indent = label->indent();
    // A negative indent means Qt picks one itself: half the width of an x when the label has a
    // frame, else none. This repeats that rule, so lblW and lblB lose their one-pixel border and
    // this indent.
    if (indent < 0 && label->frameWidth() > 0)
      indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    // The indent comes off the left edge only, where left-aligned text begins, while the margin
    // comes off all four sides.
    return label->contentsRect().adjusted(label->margin() + std::max(indent, 0), label->margin(),
                                          -label->margin(), -label->margin());
  }
  // The style reads the rectangle, state and font metrics from this option, so initFrom must run
  // before the room is asked for.
  QStyleOptionButton option;
  option.initFrom(w);
  option.text = CaptionOf(w);
  // A check box's contents exclude its indicator square. Whatever is not a check box is measured
  // as a push button, so callers pass only labels, check boxes and push buttons.
  const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
  return w->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                    &option, w);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot it
// is named after, which then runs once for each row. Tests that need a window build their own, so
// none depends on what another left behind.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheTablesPutThem_data() {
    QTest::addColumn<int>("row");
    // The table carries only the index into kRows, which spares Row a meta type. The control's
    // name becomes the row's name, so a failure says which control is wrong.
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) QTest::newRow(kRows[i].name) << i;
  }
  void controlsStandWhereTheTablesPutThem() {
    QFETCH(int, row);
    const Row& r = kRows[row];
    WindowUnderTest t;
    QWidget* w = t.Find(QString::fromLatin1(r.name));
    QVERIFY2(w->inherits(r.kind), w->metaObject()->className());
    // The conversion is checked before the geometry, so a failure tells a wrong conversion from a
    // wrongly placed control.
    QCOMPARE(layout::ToPixels(r.twips), r.pixels);
    QCOMPARE(w->geometry(), r.pixels);
    if (r.caption != nullptr) QCOMPARE(CaptionOf(w), QString::fromLatin1(r.caption));
    const QRect client(0, 0, 541, 380);
    switch (r.where) {
      case Where::Client:
        QVERIFY(w->isVisible());
        QVERIFY(client.contains(w->geometry()));
        break;
      case Where::BelowClient:
        QVERIFY(w->isVisible());  // there, only cut off by the window's edge
        // comHint starts at exactly 380, the first pixel row past the client area, so equality has
        // to pass.
        QVERIFY(w->geometry().top() >= client.height());
        break;
      case Where::Hidden:
        QVERIFY(!w->isVisible());
        // The cast result is used unchecked, so a Hidden row must name a QLabel; the kind check
        // above has already returned if the widget is something else.
        QVERIFY(!qobject_cast<QLabel*>(w)->pixmap().isNull());
        break;
    }
  }

  void settingsOfTheControls() {
    WindowUnderTest t;
    // A failing check inside the lambda returns from the lambda only; the failure is recorded and
    // the remaining controls are still checked.
    auto colours = [&](const char* name, QColor ground, QColor text) {
      QWidget* w = t.Find(QString::fromLatin1(name));
      // Without autoFillBackground a child widget does not paint its palette's Window colour, and
      // the right palette alone would show nothing.
      QVERIFY2(w->autoFillBackground(), name);
      QCOMPARE(w->palette().color(QPalette::Window), ground);
      QCOMPARE(w->palette().color(QPalette::WindowText), text);
    };
    for (const char* strip : {"lbl1(0)", "lbl1(1)", "lbl1(2)", "lbl1(3)"})
      colours(strip, Qt::black, Qt::white);
    colours("lblW", Qt::white, Qt::black);
    colours("lblB", Qt::black, Qt::white);
    for (const char* bordered : {"lbl1(0)", "lblW", "lblB"})
      QVERIFY2(t.Find<QFrame>(QString::fromLatin1(bordered))->frameWidth() == 1, bordered);
    for (const char* plain : {"lbl1(1)", "lbl1(2)", "lbl1(3)"})
      QVERIFY2(t.Find<QFrame>(QString::fromLatin1(plain))->frameWidth() == 0, plain);

    QVERIFY(t.Opponent()->isChecked());
    QVERIFY(!t.Find<QCheckBox>(QStringLiteral("chkDeb"))->isChecked());

    auto* record = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    QVERIFY(record->isReadOnly());
    // A scroll bar that is always there keeps the text width constant as the record grows, which
    // the one-line check of recordLinesFitOnOneLine relies on.
    QCOMPARE(record->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(record->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(record->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // 9 x 96 / 72 = 12. QTRY_COMPARE keeps running the event loop until the value fits or time
    // runs out.
    QTRY_COMPARE(record->font().pixelSize(), 12);  // 9 pt at 96 dpi, once the window has been painted
    // QFontInfo names the font really in use after matching, where the QFont itself would only
    // repeat the family asked for.
    QCOMPARE(QFontInfo(record->font()).family(), QStringLiteral("Liberation Mono"));
    QVERIFY(QFontInfo(record->font()).fixedPitch());

    for (int n = 0; n < kImageCount; ++n) {
      QLabel* img = t.Image(n);
      // Presses have to pass through a piece to the board picture beneath it; stackingOrder checks
      // the effect with childAt.
      QVERIFY(img->testAttribute(Qt::WA_TransparentForMouseEvents));
      QCOMPARE(img->size(), QSize(32, 32));
      QCOMPARE(img->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
    // cacheKey identifies a pixmap's shared data, so equal keys mean the twelve labels hold one
    // picture, not twelve equal copies. Images 1 to 12 are the white pieces and 13 to 24 the black
    // ones.
    for (int n = 1; n <= 12; ++n) QCOMPARE(t.Image(n)->pixmap().cacheKey(), t.Image(1)->pixmap().cacheKey());
    for (int n = 13; n <= 24; ++n)
      QCOMPARE(t.Image(n)->pixmap().cacheKey(), t.Image(13)->pixmap().cacheKey());
    QVERIFY(t.Image(1)->pixmap().cacheKey() != t.Image(kWhiteSelectedImage)->pixmap().cacheKey());
    QVERIFY(t.Image(13)->pixmap().cacheKey() != t.Image(kBlackSelectedImage)->pixmap().cacheKey());
    QCOMPARE(t.Find<QLabel>(QStringLiteral("imgBrd"))->pixmap().deviceIndependentSize(), QSizeF(320, 320));
  }

  // ctest runs this again with a font configuration that maps "Courier New"
  // to another family (user-fonts.conf): the record follows it.
  void theRecordFollowsTheUsersFontConfiguration() {
    const QString expected = qEnvironmentVariable("KELVORA_TEST_RECORD_FAMILY");
    // Without the variable there is no other family to expect, so the test is skipped rather than
    // passed.
    if (expected.isEmpty()) QSKIP("the machine's own font configuration (ctest runs this with another)");
    WindowUnderTest t;
    auto* record = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    QTRY_COMPARE(QFontInfo(record->font()).family(), expected);  // once the window has been painted
    // The mapping concerns the record's family alone; the window's own font has to stay as it was.
    QCOMPARE(QFontInfo(t.w().font()).family(), QStringLiteral("Liberation Sans"));
  }

  // The first paint does not wait for the record's font; a line never shows
  // in another one, painted or not.
  void theRecordHasItsFontForItsFirstLine() {
    // Declared before the window, the clock and the random source are destroyed after it.
    FakeClock clock;
    TwisterRandom random;
    frmMain w(clock, random);  // never shown
    auto* record = w.findChild<QPlainTextEdit*>(QStringLiteral("txtMove"));
    // No paint event ever comes here, so the font has to be in place by the time this call has
    // written the line.
    w.SetRecordText(" Whites 1: d2-d4\r\n");
    QCOMPARE(record->font(), fonts::RecordFont());
  }

  void theWindowItself() {
    WindowUnderTest t;
    frmMain& w = t.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Kelvora 0.9 beta"));
    QCOMPARE(w.size(), QSize(541, 380));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), QSize(541, 380));
    QCOMPARE(w.maximumSize(), QSize(541, 380));
    const Qt::WindowFlags flags = w.windowFlags();
    // CustomizeWindowHint switches off the default title bar hints, so only the buttons asked for
    // by name remain.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QTRY_VERIFY(!w.windowIcon().isNull());  // once the window has been painted
  }

  void twipsToPixels() {
    QCOMPARE(layout::PixelsFromTwips(15), 1);
    QCOMPARE(layout::PixelsFromTwips(600), 40);
    QCOMPARE(layout::PixelsFromTwips(8115), 541);
    // This direction returns a fraction: 39.5 pixels are 592.5 twips, and rounding would shift a
    // position taken from the pointer.
    QCOMPARE(layout::TwipsFromPixels(100.0), 1500.0);
    QCOMPARE(layout::TwipsFromPixels(39.5), 592.5);  // fractions of a pixel are kept
  }

  void pieceImagesFollowTheCellRule_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("a1") << "a1" << QPoint(35, 315);
    QTest::newRow("h8") << "h8" << QPoint(315, 35);
    QTest::newRow("c5") << "c5" << QPoint(115, 155);
  }
  // Columns count from the left and ranks from the bottom, hence x - 1 and 8 - y. For c5, x is 3
  // and y is 5: left 465 + 1200 + 60 = 1725 twips, pixel 115; top 465 + 1800 + 60 = 2325 twips,
  // pixel 155.
  void pieceImagesFollowTheCellRule() {
    QFETCH(QString, cell);
    QFETCH(QPoint, pixels);
    WindowUnderTest t;
    auto [x, y] = CellAt(cell.toStdString());
    // The image 60 twips inside the cell's top left corner.
    QCOMPARE(QPoint(twips::PieceLeft(x), twips::PieceTop(y)),
             QPoint(465 + 600 * (x - 1) + 60, 465 + 600 * (8 - y) + 60));
    // MoveImage takes twips, while the geometry compared next is in pixels.
    t.w().MoveImage(5, twips::PieceLeft(x), twips::PieceTop(y));
    QCOMPARE(t.Image(5)->geometry(), QRect(pixels, QSize(32, 32)));
  }

  void piecesStandOnTheirStartCells() {
    WindowUnderTest t;
    // The order of these names is the numbering of the images: a1 is image 1, d3 is 12, e6 is 13
    // and h8 is 24.
    const char* const white[] = {"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2", "a3", "b3", "c3", "d3"};
    const char* const black[] = {"e6", "f6", "g6", "h6", "e7", "f7", "g7", "h7", "e8", "f8", "g8", "h8"};
    for (int i = 0; i < 12; ++i) {
      // QRect::center() rounds down for an even size: a1's image covers pixels 35 to 66 and gives
      // 50, while the cell's centre is 31 + 20 = 51. The added point makes up for that.
      QCOMPARE(t.Image(1 + i)->geometry().center() + QPoint(1, 1), CellCentre(white[i]));
      QCOMPARE(t.Image(13 + i)->geometry().center() + QPoint(1, 1), CellCentre(black[i]));
      QVERIFY(t.Image(1 + i)->isVisible());
      QVERIFY(t.Image(13 + i)->isVisible());
    }
  }

  void stackingOrder() {
    WindowUnderTest t;
    // Qt keeps sibling widgets in stacking order, the lowest first, so a smaller index means
    // further back.
    const QObjectList children = t.w().children();
    auto at = [&](const char* name) { return children.indexOf(t.Find(QString::fromLatin1(name))); };
    for (const char* front : {"imgBrd", "lbl1(1)", "lbl1(2)", "lbl1(3)"})
      QVERIFY2(at("lbl1(0)") < at(front), front);
    for (int n = 0; n < kImageCount; ++n) QVERIFY(at("imgBrd") < children.indexOf(t.Image(n)));
    // What the pointer finds over a piece is the board picture below it.
    QCOMPARE(t.w().childAt(CellCentre("c3")), t.Find(QStringLiteral("imgBrd")));
    // x = 16 lies inside the big frame, which starts at 14, and left of the strip lbl1(1), which
    // starts at 20, so nothing else covers this point.
    QCOMPARE(t.w().childAt(QPoint(16, 200)), t.Find(QStringLiteral("lbl1(0)")));
  }

  void focusOrder() {
    WindowUnderTest t;
    // The walk starts at the opponent check box. comAuto and chkDeb belong to the order although
    // they lie below the window's edge.
    QCOMPARE(TabOrder(t.Opponent()),
             (QStringList{"chkOpp", "comNewGame", "comHint", "txtMove", "comAuto", "chkDeb"}));
    for (const char* name : {"lblW", "lblB", "lbl1(0)", "lbl1(1)", "lbl1(2)", "lbl1(3)", "imgBrd", "imgD(1)"})
      QVERIFY2(t.Find(QString::fromLatin1(name))->focusPolicy() == Qt::NoFocus, name);
  }

  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("chkOpp") << "chkOpp"
                            << "Play against the computer";
    QTest::newRow("chkDeb") << "chkDeb"
                            << "Debug";
    QTest::newRow("comNewGame") << "comNewGame"
                                << "Restart game";
    QTest::newRow("comAuto") << "comAuto"
                             << "Auto";
    QTest::newRow("comHint") << "comHint"
                             << "Hint";
    QTest::newRow("lblW start") << "lblW"
                                << "White: 0%      ( 0 moves )";
    QTest::newRow("lblB start") << "lblB"
                                << "Black: 0%      ( 0 moves )";
    // The widest captions a game can reach: all the way, a hundred moves or more.
    QTest::newRow("lblW 100%") << "lblW" << QString::fromStdString(ProgressCaption("White", 108, 100));
    QTest::newRow("lblB 100%") << "lblB" << QString::fromStdString(ProgressCaption("Black", 108, 100));
    // Going by the row names, 108 is the whole way: 110 / 108 gives 102% and -10 / 108 gives -9%,
    // so a caption may pass 100 or carry a minus sign.
    QTest::newRow("lblW 102%") << "lblW" << QString::fromStdString(ProgressCaption("White", 110, 199));
    QTest::newRow("lblB -9%") << "lblB" << QString::fromStdString(ProgressCaption("Black", -10, 199));
  }
  void everyTextFitsItsControl() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    WindowUnderTest t;
    QWidget* w = t.Find(control);
    // Only labels change their text during a game, so only they are given the row's text; buttons
    // and check boxes keep their own caption, which TextRoom reads.
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    const QFontMetricsF metrics(w->font());
    const QRect room = TextRoom(w);
    QVERIFY2(
        metrics.horizontalAdvance(text) <= room.width(),
        qPrintable(
            QStringLiteral("%1 px of text in %2 px").arg(metrics.horizontalAdvance(text)).arg(room.width())));
    // The full line height counts, ascent and descent together, whatever letters the text has.
    QVERIFY2(metrics.height() <= room.height(),
             qPrintable(QStringLiteral("%1 px high in %2 px").arg(metrics.height()).arg(room.height())));
    // Pins the font size, so that a text cannot pass by being drawn smaller.
    QVERIFY(w->font().pixelSize() == fonts::DialogFont().pixelSize());
  }

  void recordLinesFitOnOneLine_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("two-digit move") << " Whites 10: a1-b1";
    QTest::newRow("separator") << " -----------------";
    QTest::newRow("result") << " Whites won by 12!";
  }
  void recordLinesFitOnOneLine() {
    QFETCH(QString, line);
    WindowUnderTest t;
    auto* record = t.Find<QPlainTextEdit>(QStringLiteral("txtMove"));
    // The viewport already excludes the frame and the scroll bar; the document keeps its margin on
    // both sides, so it comes off twice. A wider line would wrap, as the record wraps at the
    // widget's width.
    const double room = record->viewport()->width() - 2 * record->document()->documentMargin();
    QVERIFY2(QFontMetricsF(record->font()).horizontalAdvance(line) <= room,
             qPrintable(QString::number(room)));
  }

  void coordinateGlyphsLineUpWithColumnsAndRows() {
    const QRectF frame(14, 14, 354, 354), board(31, 31, 320, 320);
    // The glyphs come in four runs of eight: letters above, letters below, digits left, digits
    // right.
    const auto glyphs = CoordinateGlyphs(frame, board);
    for (int i = 0; i < 8; ++i) {
      const double centre = 31 + 40 * i + 20;
      QCOMPARE(glyphs[i].text, static_cast<char>('a' + i));
      // The frame starts at 14 and the board at 31, so the middle is 22.5; on the far side the
      // board ends at 351 and the frame at 368, which gives 359.5.
      QCOMPARE(glyphs[i].centre, QPointF(centre, 22.5));  // above: midway between frame and board
      QCOMPARE(glyphs[8 + i].centre, QPointF(centre, 359.5));
      // Rows run from the top down, so the first digit is 8.
      QCOMPARE(glyphs[16 + i].text, static_cast<char>('8' - i));
      QCOMPARE(glyphs[16 + i].centre, QPointF(22.5, centre));
      QCOMPARE(glyphs[24 + i].centre, QPointF(359.5, centre));
    }
  }

  // What is painted: white ink centred over each column and beside each row,
  // whole, also where a glyph crosses from one strip into the frame.
  void coordinatesArePaintedWhereTheyBelong() {
    WindowUnderTest t;
    // The boxes below are in logical pixels and match the grab's pixels only at a device pixel
    // ratio of 1.
    const QImage shot = t.w().grab().toImage();
    for (int i = 0; i < 8; ++i) {
      const int column = 31 + 40 * i + 20, row = 31 + 40 * i + 20;
      // Each strip is 16 pixels deep: 15 to 30 lies between the frame's border and the board, 351
      // to 366 between the board and the opposite border.
      for (int strip : {15, 351}) {  // above and below the board
        // The box is 20 pixels wide and the columns are 40 apart, so a neighbouring letter's ink
        // stays out of it.
        const QRectF ink = InkIn(shot, QRect(column - 10, strip, 20, 16));
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("letter %1").arg(i)));
        // Letters are not symmetrical, so their ink may lie a little off the column's middle.
        QVERIFY2(std::abs(ink.center().x() - column) <= 1.5,
                 qPrintable(QStringLiteral("letter %1 at %2").arg(i).arg(ink.center().x())));
        // A dark pixel row has to remain on both sides, which shows the letter is not cut off. The
        // bottom of a QRectF is one past the last inked row, so for strip 15 the ink may reach row
        // 29 at most.
        QVERIFY(ink.top() > strip && ink.bottom() < strip + 16);
      }
      // Left and right of the board: the strips inside the frame's border,
      // and the middle of each.
      for (auto [strip, middle] : {std::pair{15, 22.5}, std::pair{351, 359.5}}) {
        const QRectF ink = InkIn(shot, QRect(strip, row - 10, 16, 20));
        const QString digit = QString::number(8 - i);
        QVERIFY2(!ink.isEmpty(), qPrintable(digit));
        QVERIFY2(std::abs(ink.center().y() - row) <= 1.0,
                 qPrintable(digit + " y " + QString::number(ink.center().y())));
        QVERIFY2(std::abs(ink.center().x() - middle) <= 1.5,
                 qPrintable(digit + " x " + QString::number(ink.center().x())));
      }
    }
  }
};

// Creates the QApplication that widgets need and runs the slots. The moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
