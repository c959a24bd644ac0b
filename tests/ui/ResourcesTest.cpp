// The pictures compiled into the window: every one the window loads is there
// under its own name, byte for byte the file in assets/, and no other file of
// assets/ is; the 1x ones also as raw pixels, the same that decoding the
// files gives, which only a well-formed raw picture yields. The window shows
// those pixels where they lie, and a change to such a picture leaves them be.

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <QtTest>
#include <set>

#include "ui/window/Pictures.h"
#include "ui/window/RawPicture.h"

using kelvora::RawPictureBytes;
using kelvora::RawPictureOver;

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  // First: nothing in this program has loaded a picture file yet.
  void atScale1NoImagePluginIsLoaded() {
    const kelvora::DecodedPictures pictures = kelvora::DecodePictures(1.0);
    QCOMPARE(pictures.board.size(), QSize(320, 320));
    QCOMPARE(pictures.white.size(), QSize(32, 32));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("imageformats"), "an image plugin was loaded");
  }

  // No copy to fault in at the start. The raw pictures have a resource of
  // their own, whose data the x86-64 ABI aligns to 16 bytes, and each of them
  // is a multiple of 4 bytes long: so their pixels lie aligned for Qt.
  void atScale1ThePicturesAreTheResourcesOwnBytes() {
    const kelvora::DecodedPictures pictures = kelvora::DecodePictures(1.0);
    const std::pair<const char*, const QImage*> shown[] = {{"board.jpg", &pictures.board},
                                                           {"white.ico", &pictures.white},
                                                           {"black.ico", &pictures.black},
                                                           {"white-selected.ico", &pictures.whiteSelected},
                                                           {"black-selected.ico", &pictures.blackSelected}};
    for (const auto& [name, image] : shown) {
      const QResource raw(QStringLiteral(":/raw/%1.kraw").arg(QLatin1String(name)));
      const auto* end = reinterpret_cast<const uchar*>(raw.data()) + raw.size();
      QVERIFY2(image->constBits() == end - image->sizeInBytes(), name);
    }
  }

  void holdEveryPictureOfAssetsUnderItsOwnName() {
    std::set<QString> expected{"board.jpg",
                               "board@2x.jpg",
                               "white.ico",
                               "black.ico",
                               "white-selected.ico",
                               "black-selected.ico",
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

  void rawPicturesAreTheDecodedFiles_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"board.jpg", "white.ico", "black.ico", "white-selected.ico", "black-selected.ico"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void rawPicturesAreTheDecodedFiles() {
    QFETCH(QString, name);
    const QResource raw(QStringLiteral(":/raw/%1.kraw").arg(name));
    QVERIFY(raw.isValid());
    QCOMPARE(raw.compressionAlgorithm(), QResource::NoCompression);  // read in place
    const QByteArrayView bytes(raw.data(), raw.size());
    const QImage decoded(QStringLiteral(KELVORA_ASSETS_DIR "/") + name);
    const QImage image = RawPictureOver(bytes);
    QCOMPARE(image.format(), decoded.format());
    QCOMPARE(image, decoded);
  }

  void onlyAWellFormedRawPictureYieldsOne_data() {
    QImage piece(3, 2, QImage::Format_ARGB32_Premultiplied);
    piece.fill(qRgba(10, 20, 30, 255));
    QImage grey(3, 2, QImage::Format_Grayscale8);  // 8-bit, with the bytes per line of Indexed8
    grey.fill(7);
    const QByteArray good = RawPictureBytes(piece);
    const auto with = [](QByteArray bytes, int field, quint32 value) {
      qToLittleEndian(value, bytes.data() + 4 + 4 * field);
      return bytes;
    };
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("yields");  // null: none
    QTest::newRow("well formed") << good << piece;
    QTest::newRow("8-bit grey") << RawPictureBytes(grey) << grey;
    QTest::newRow("empty") << QByteArray() << QImage();
    QTest::newRow("header only") << good.left(20) << QImage();
    QTest::newRow("a byte short") << good.chopped(1) << QImage();
    QTest::newRow("a byte over") << good + '\0' << QImage();
    QTest::newRow("another magic") << QByteArray("KRAX").append(good.mid(4)) << QImage();
    QTest::newRow("no width") << with(good, 0, 0) << QImage();
    QTest::newRow("absurd height") << with(good, 1, 1u << 30) << QImage();
    QTest::newRow("lines of another length") << with(good, 2, 16) << QImage();
    QTest::newRow("no such format") << with(good, 3, QImage::NImageFormats) << QImage();
    QTest::newRow("invalid format") << with(good, 3, QImage::Format_Invalid) << QImage();
    QTest::newRow("colour table lost") << with(RawPictureBytes(grey), 3, QImage::Format_Indexed8) << QImage();
  }
  void onlyAWellFormedRawPictureYieldsOne() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, yields);
    QCOMPARE(RawPictureOver(bytes), yields);
  }

  // Over aligned bytes the picture is those bytes until it changes; over
  // bytes whose pixels lie one off the alignment it is a copy from the start.
  void aPictureOverBytesNeverWritesThem_data() {
    QTest::addColumn<int>("offAlignment");
    QTest::addColumn<bool>("shared");
    QTest::newRow("aligned") << 0 << true;
    QTest::newRow("one byte off") << 1 << false;
  }
  void aPictureOverBytesNeverWritesThem() {
    QFETCH(int, offAlignment);
    QFETCH(bool, shared);
    QImage piece(4, 3, QImage::Format_RGB32);
    piece.fill(qRgb(10, 20, 30));
    const QByteArray raw = RawPictureBytes(piece);
    const qsizetype header = raw.size() - piece.sizeInBytes();
    // The raw picture placed in a larger buffer so that its pixels start where asked.
    QByteArray buffer(raw.size() + 8, '\0');
    const auto base = reinterpret_cast<quintptr>(buffer.constData());
    const qsizetype start = static_cast<qsizetype>((4 - (base + header) % 4) % 4) + offAlignment;
    buffer.replace(start, raw.size(), raw);
    const QByteArray before(buffer.constData(), buffer.size());  // a copy of its own
    const QByteArrayView bytes(buffer.constData() + start, raw.size());

    QImage image = RawPictureOver(bytes);
    QCOMPARE(image, piece);
    QCOMPARE(image.constBits() == reinterpret_cast<const uchar*>(bytes.constData()) + header, shared);
    image.setPixel(0, 0, qRgb(200, 0, 0));
    {
      QPainter painter(&image);
      painter.fillRect(1, 1, 2, 2, Qt::white);
    }
    QPixmap pixmap = QPixmap::fromImage(RawPictureOver(bytes));
    {
      QPainter painter(&pixmap);
      painter.fillRect(0, 0, 4, 3, Qt::black);
    }
    QCOMPARE(image.pixel(0, 0), qRgb(200, 0, 0));
    QCOMPARE(buffer, before);  // untouched
  }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
