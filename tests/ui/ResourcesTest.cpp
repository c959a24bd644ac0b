// The pictures compiled into the window: every one the window loads is there
// under its own name, byte for byte the file in assets/, and no other file of
// assets/ is.

#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <set>

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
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
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
