// The window on a screen with more device pixels than logical ones. ctest runs
// this at QT_SCALE_FACTOR 1, 1.5 and 2, and once on two screens of different
// ratios. The layout stays in logical pixels; every picture is made for the
// screen's ratio and drawn pixel for pixel, where it belongs; the coordinates
// are painted beside their columns and rows; a click finds its cell; the icon
// has a picture of the exact size wanted.

#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "Ink.h"
#include "WindowHarness.h"
#include "ui/window/Fonts.h"
#include "ui/window/Layout.h"
#include "ui/window/Pictures.h"

using namespace kelvora;
using namespace kelvora::testing;

namespace {

qreal ScaleAsked() {
  bool ok = false;
  const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

int Device(double logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// Largest difference of any colour channel between two equally large images.
int LargestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

// Where, within a device pixel of `logical` scaled, `part` is found in `shot`
// exactly as `expected` shows it; an empty point when nowhere.
std::optional<QPoint> FoundAt(const QImage& shot, QPoint logical, qreal ratio, const QImage& expected,
                              int tolerance) {
  const int x0 = static_cast<int>(std::floor(logical.x() * ratio));
  const int y0 = static_cast<int>(std::floor(logical.y() * ratio));
  for (int dy = 0; dy <= 1; ++dy)
    for (int dx = 0; dx <= 1; ++dx) {
      const QImage part = shot.copy(x0 + dx, y0 + dy, expected.width(), expected.height());
      if (LargestDifference(part, expected) <= tolerance) return QPoint(x0 + dx, y0 + dy);
    }
  return std::nullopt;
}

// Pixels only, premultiplied as a pixmap keeps them, without a ratio (a file
// named @2x would bring one).
QImage Plain(const QImage& image) {
  QImage plain = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  plain.setDevicePixelRatio(1.0);
  return plain;
}
QImage Plain(const QPixmap& pixmap) { return Plain(pixmap.toImage()); }
QImage File(const QString& name) { return Plain(QImage(name)); }

// The window's own drawing at its device pixel ratio, one pixel per device pixel.
QImage Shot(frmMain& w) {
  QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  shot.setDevicePixelRatio(1.0);
  return shot;
}

}  // namespace

class HighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowRunsAtTheScaleAsked() {
    WindowUnderTest t;
    QCOMPARE(t.w().devicePixelRatioF(), ScaleAsked());
  }

  void theLayoutStaysInLogicalPixels() {
    WindowUnderTest t;
    QCOMPARE(t.w().size(), QSize(541, 380));
    for (const layout::ControlPlace& p : layout::kControls)
      QCOMPARE(t.Find(QString::fromLatin1(p.name))->geometry(), layout::ToPixels(p.twips));
    QCOMPARE(t.Image(1)->geometry(), QRect(35, 315, 32, 32));   // a1
    QCOMPARE(t.Image(24)->geometry(), QRect(315, 35, 32, 32));  // h8
  }

  // Made for the screen: as many device pixels as the logical size asks, so
  // that nothing is stretched while it is drawn.
  void everyPictureIsMadeForTheScreensRatio() {
    WindowUnderTest t;
    const qreal ratio = t.w().devicePixelRatioF();
    auto check = [&](const QPixmap& pixmap, int logical, const char* what) {
      QVERIFY2(pixmap.devicePixelRatio() == ratio, what);
      QVERIFY2(pixmap.size() == QSize(Device(logical, ratio), Device(logical, ratio)), what);
      QVERIFY2(pixmap.deviceIndependentSize() == QSizeF(logical, logical), what);
    };
    check(t.Find<QLabel>(QStringLiteral("imgBrd"))->pixmap(), 320, "board");
    for (int n = 0; n < kImageCount && !QTest::currentTestFailed(); ++n)
      check(t.Image(n)->pixmap(), 32, qPrintable(t.Image(n)->objectName()));
    if (QTest::currentTestFailed()) return;
    // At 2 they are the drawn 2x pictures themselves, not scaled ones.
    if (ratio == 2.0) {
      QCOMPARE(Plain(t.Find<QLabel>(QStringLiteral("imgBrd"))->pixmap()),
               File(QStringLiteral(":/board@2x.jpg")));
      QCOMPARE(Plain(t.Image(1)->pixmap()), File(QStringLiteral(":/white@2x.png")));
      QCOMPARE(Plain(t.Image(kBlackSelectedImage)->pixmap()),
               File(QStringLiteral(":/black-selected@2x.png")));
    }
  }

  // Ranks 4 and 5 hold no piece at the start: there the window shows the
  // board picture itself, pixel for pixel, with its top left corner on the
  // device pixel of (31, 31) logical. A piece on c3 shows its picture over
  // the cell's, 4 logical pixels inside its corner.
  void picturesAreDrawnPixelForPixel() {
    WindowUnderTest t;
    const qreal ratio = t.w().devicePixelRatioF();
    const QImage shot = Shot(t.w());
    const QImage board = Plain(t.Find<QLabel>(QStringLiteral("imgBrd"))->pixmap());

    const QRect emptyRanks(0, Device(120, ratio), board.width(), Device(80, ratio));
    const auto boardAt = FoundAt(shot, QPoint(31, 31 + 120), ratio, board.copy(emptyRanks), 0);
    QVERIFY2(boardAt.has_value(), "the empty ranks are not the board picture");

    const QPoint cellC3(80, 200);  // in the board picture, logical
    QImage expected = board.copy(QRect(QPoint(Device(cellC3.x() + 4, ratio), Device(cellC3.y() + 4, ratio)),
                                       QSize(Device(32, ratio), Device(32, ratio))));
    {
      QPainter painter(&expected);
      painter.drawImage(0, 0, Plain(t.Image(11)->pixmap()));
    }
    const QPoint boardOrigin = *boardAt - QPoint(0, Device(120, ratio));
    const QImage piece = shot.copy(QRect(
        boardOrigin + QPoint(Device(cellC3.x() + 4, ratio), Device(cellC3.y() + 4, ratio)), expected.size()));
    QVERIFY2(LargestDifference(piece, expected) <= 1, "the piece on c3 is not its picture over its cell");
  }

  void coordinatesStandBesideTheirColumnsAndRows() {
    WindowUnderTest t;
    const qreal ratio = t.w().devicePixelRatioF();
    const QImage shot = Shot(t.w());
    auto box = [&](double x, double y, double w, double h) {
      return QRect(Device(x, ratio), Device(y, ratio), Device(w, ratio), Device(h, ratio));
    };
    for (int i = 0; i < 8; ++i) {
      const double middle = 31 + 40 * i + 20;
      for (double strip : {15.0, 351.0}) {  // letters above and below the board
        const QRectF ink = InkIn(shot, box(middle - 10, strip, 20, 16));
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("letter %1").arg(i)));
        QVERIFY2(std::abs(ink.center().x() / ratio - middle) <= 1.5,
                 qPrintable(QStringLiteral("letter %1 at %2").arg(i).arg(ink.center().x() / ratio)));
      }
      for (double strip : {15.0, 351.0}) {  // digits left and right of the board
        const QRectF ink = InkIn(shot, box(strip, middle - 10, 16, 20));
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("digit %1").arg(8 - i)));
        QVERIFY2(std::abs(ink.center().y() / ratio - middle) <= 1.0,
                 qPrintable(QStringLiteral("digit %1 at %2").arg(8 - i).arg(ink.center().y() / ratio)));
      }
    }
  }

  // Positions go to the platform in device pixels and come back as logical
  // ones; the cell is found from those.
  void aClickFindsItsCell_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QPoint>("offset");  // from the cell's centre, logical pixels
    QTest::newRow("c3 centre") << "c3" << QPoint(0, 0);
    QTest::newRow("c3 top left pixel") << "c3" << QPoint(-20, -20);
    QTest::newRow("c3 bottom right pixel") << "c3" << QPoint(19, 19);
    QTest::newRow("d3 top left pixel") << "d3" << QPoint(-20, -20);
  }
  void aClickFindsItsCell() {
    QFETCH(QString, cell);
    QFETCH(QPoint, offset);
    WindowUnderTest t;
    auto [x, y] = CellAt(cell.toStdString());
    const int piece = t.st().Board(x, y);
    const QPoint at = CellCentre(cell.toStdString()) + offset;
    t.Press(at);
    t.Release(at);
    QVERIFY(t.st().PieceTaken);
    QCOMPARE(t.st().PieceNo, piece);
    QVERIFY(t.ShowsSelected(piece));
    // And the move from there lands on the cell above, in logical pixels.
    t.Click(cell.toStdString().substr(0, 1) + "4");
    QCOMPARE(t.Image(piece)->geometry(), QRect(40 * x - 5, 355 - 40 * 4, 32, 32));
  }

  // A message box is a window of its own, which would get the desktop's font;
  // it speaks in the game window's, and its text still fits at every scale.
  void aBoxSpeaksInTheWindowsFont_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Black is the computer's")
        << QStringLiteral("Only your computer can move black draughts !");
    QTest::newRow("not your turn") << QStringLiteral("It is not your turn or it is not your draught !");
    QTest::newRow("game over") << QStringLiteral("Game over. Click <Restart Game>.");
    QTest::newRow("new game") << QStringLiteral("Are you sure you want to begin a new game ?");
  }
  void aBoxSpeaksInTheWindowsFont() {
    QFETCH(QString, text);
    WindowUnderTest t;
    MessageBoxAnswerer boxes;
    QStringList wrong;
    QRect textShown, textNeeds, screen;
    boxes.onOpen = [&](QMessageBox& box) {
      const QFont windowFont = t.w().font();
      for (QWidget* part : box.findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(part) != nullptr || qobject_cast<QAbstractButton*>(part) != nullptr) &&
            part->font() != windowFont)
          wrong << part->metaObject()->className() + QStringLiteral(" ") + part->objectName();
      if (box.font() != windowFont) wrong << QStringLiteral("the box");
      const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      textShown = label->contentsRect();
      textNeeds = label->fontMetrics().boundingRect(textShown, Qt::TextWordWrap, text);
      screen = box.screen()->availableGeometry();
      return false;
    };
    if (text.startsWith(QStringLiteral("It is not"))) t.Opponent()->setChecked(false);
    if (text.startsWith(QStringLiteral("Game over"))) t.Press("comAuto");
    if (text.startsWith(QStringLiteral("Are you sure"))) {
      t.Move("d2", "d4");
      t.Press("comNewGame");
    } else {
      t.Click("e7");
    }
    QCOMPARE(boxes.Texts(), std::vector<QString>{text});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    QVERIFY(t.w().font().pixelSize() == fonts::PixelsFromPoints(fonts::kDialogPoints));
    // Every word of the text inside its label, wrapped at most once.
    QVERIFY2(textShown.contains(textNeeds), qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                                           .arg(text)
                                                           .arg(textNeeds.width())
                                                           .arg(textNeeds.height())
                                                           .arg(textShown.width())
                                                           .arg(textShown.height())));
    const int oneLine = QFontMetrics(t.w().font()).boundingRect(text).height();
    QVERIFY2(textNeeds.height() <= 2 * oneLine, qPrintable(text));
    QVERIFY(textShown.width() < screen.width());
  }

  void theIconHasEverySize() {
    const QIcon icon = WindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // The title bar's 32 logical pixels at 1.5 and 2 are the drawn 48 and 64.
    for (int side : {48, 64}) {
      const QPixmap drawn = icon.pixmap(QSize(32, 32), side / 32.0);
      QCOMPARE(drawn.size(), QSize(side, side));
      const QString file = QStringLiteral(":/icons/hicolor/%1x%1/apps/org.kelvora.Kelvora.png").arg(side);
      QCOMPARE(Plain(drawn), File(file));
    }
    WindowUnderTest t;
    QTRY_VERIFY(t.w().windowIcon().availableSizes().contains(QSize(256, 256)));
  }

  // Moved to a screen with another ratio, the window makes its pictures
  // anew; every image keeps what it showed, a selection included.
  void picturesFollowTheWindowToAnotherScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("one screen only (ctest runs this with two)");
    QScreen* other = nullptr;
    for (QScreen* s : screens)
      if (s->devicePixelRatio() != screens.first()->devicePixelRatio()) other = s;
    QVERIFY(other != nullptr);

    WindowUnderTest t;
    t.Click("c3");
    const int selected = t.st().PieceNo;
    const qreal before = t.w().devicePixelRatioF();
    QScreen* from = t.w().screen();
    QScreen* to = from == other ? screens.first() : other;
    t.w().windowHandle()->setScreen(to);
    QTRY_COMPARE(t.w().devicePixelRatioF(), to->devicePixelRatio());
    const qreal ratio = t.w().devicePixelRatioF();
    QVERIFY(ratio != before);

    QCOMPARE(t.Find<QLabel>(QStringLiteral("imgBrd"))->pixmap().devicePixelRatio(), ratio);
    for (int n = 0; n < kImageCount; ++n) {
      QCOMPARE(t.Image(n)->pixmap().devicePixelRatio(), ratio);
      QCOMPARE(t.Image(n)->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
    QVERIFY(t.ShowsSelected(selected));
    for (int n = 1; n <= 24; ++n)
      if (n != selected) QVERIFY2(!t.ShowsSelected(n), qPrintable(QString::number(n)));
    QCOMPARE(t.Image(2)->pixmap().cacheKey(), t.Image(1)->pixmap().cacheKey());
    QCOMPARE(t.Image(14)->pixmap().cacheKey(), t.Image(13)->pixmap().cacheKey());
    QVERIFY(t.Broken().empty());
  }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
