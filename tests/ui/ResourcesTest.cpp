// The pictures compiled into the window: every one the window loads is there
// under its own name, byte for byte the file in assets/, and no other file of
// assets/ is. At scale 1 the window shows the design's JPEG and icons as Qt
// decodes them, from files that Qt reads without an image plugin.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QtTest>
#include <set>

#include "ui/window/Pictures.h"

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Asset(const char* name) { return QStringLiteral(KELVORA_ASSETS_DIR "/") + QLatin1String(name); }

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  // First: nothing in this program has loaded a picture file yet.
  void atScale1NoImagePluginIsLoaded() {
    const kelvora::DecodedPictures pictures = kelvora::DecodePictures(1.0);
    QCOMPARE(pictures.board.size(), QSize(320, 320));
    for (const QImage* piece :
         {&pictures.white, &pictures.black, &pictures.whiteSelected, &pictures.blackSelected})
      QCOMPARE(piece->size(), QSize(32, 32));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("imageformats"), "an image plugin was loaded");
  }

  // The board is read in place, with nothing to inflate first.
  void theBoardIsStoredAsItIs() {
    QCOMPARE(QResource(QStringLiteral(":/board.ppm")).compressionAlgorithm(), QResource::NoCompression);
  }

  void holdEveryPictureOfAssetsUnderItsOwnName() {
    std::set<QString> expected{"board.ppm",
                               "board@2x.jpg",
                               "white.png",
                               "black.png",
                               "white-selected.png",
                               "black-selected.png",
                               "white@2x.png",
                               "black@2x.png",
                               "white-selected@2x.png",
                               "black-selected@2x.png",
                               "kelvora.ico"};
    // The window icon's other sizes, from the installed set.
    for (int side : {16, 22, 24, 48, 64, 128, 256})
      expected.insert(QStringLiteral("icons/hicolor/%1x%1/apps/org.kelvora.Kelvora.png").arg(side));

    const QString assets = QStringLiteral(KELVORA_ASSETS_DIR "/");
    for (QDirIterator it(assets, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString name = it.next().mid(assets.size());
      QVERIFY2(QFile::exists(QStringLiteral(":/") + name) == expected.contains(name), qPrintable(name));
    }
    for (const QString& name : expected) {
      const QByteArray compiled = Read(QStringLiteral(":/") + name);
      QVERIFY2(!compiled.isEmpty(), qPrintable(name));
      QVERIFY2(compiled == Read(assets + name), qPrintable(name));
    }
  }

  // What the window shows at scale 1 is what decoding the design's files gives.
  void theShownFilesAreTheDesignsPixels_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("design");
    const std::pair<const char*, const char*> pairs[] = {{"board.ppm", "board.jpg"},
                                                         {"white.png", "white.ico"},
                                                         {"black.png", "black.ico"},
                                                         {"white-selected.png", "white-selected.ico"},
                                                         {"black-selected.png", "black-selected.ico"}};
    for (const auto& [shown, design] : pairs) QTest::newRow(shown) << Asset(shown) << Asset(design);
  }
  void theShownFilesAreTheDesignsPixels() {
    QFETCH(QString, shown);
    QFETCH(QString, design);
    const QImage designed(design);
    QVERIFY(!designed.isNull());
    // As pixmaps hold them: premultiplied.
    constexpr QImage::Format kHeld = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(QImage(shown).convertToFormat(kHeld), designed.convertToFormat(kHeld));
  }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
