// The pictures compiled into the window: every one the window loads is there
// under its own name, byte for byte the file in assets/, and no other file of
// assets/ is; the 1x ones also as raw pixels, the same that decoding the
// files gives, which only a well-formed raw picture yields.

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QtEndian>
#include <QtTest>
#include <set>

#include "ui/Pictures.h"
#include "ui/RawPicture.h"

using kelvora::FromRawPicture;
using kelvora::RawPictureBytes;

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
    const QImage copied = FromRawPicture(QByteArrayView(raw.data(), raw.size()));
    const QImage decoded(QStringLiteral(KELVORA_ASSETS_DIR "/") + name);
    QCOMPARE(copied.format(), decoded.format());
    QCOMPARE(copied, decoded);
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
    QCOMPARE(FromRawPicture(bytes), yields);
  }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
