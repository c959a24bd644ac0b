// The program tells the desktop the names its installed files carry: the
// desktop entry named by the desktop file name, the window class its
// StartupWMClass expects, the icon it names, and the version of the release
// in the metainfo.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "ui/desktop/Identity.h"
#include "ui/desktop/Version.h"

using namespace kelvora;

namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of `key` in a desktop entry, or a null string.
QString EntryValue(const QString& entry, const QString& key) {
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = line.match(entry);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

class IdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void theDesktopFindsTheInstalledEntry() {
    identity::SetApplicationIdentity();
    const QString id = QGuiApplication::desktopFileName();
    const QString packaging = QStringLiteral(KELVORA_PACKAGING_DIR);
    const QString entry = Read(packaging + QLatin1Char('/') + id + QStringLiteral(".desktop"));
    QVERIFY2(!entry.isEmpty(), qPrintable(id));
    QCOMPARE(EntryValue(entry, QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    QCOMPARE(EntryValue(entry, QStringLiteral("Icon")), id);
    QCOMPARE(EntryValue(entry, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0),
             QCoreApplication::applicationName());

    const QString metainfo = Read(packaging + QLatin1Char('/') + id + QStringLiteral(".metainfo.xml"));
    QVERIFY(metainfo.contains(QStringLiteral("<id>%1</id>").arg(id)));
    QVERIFY(metainfo.contains(QStringLiteral(">%1.desktop</launchable>").arg(id)));
    QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(kVersion));
    QVERIFY(metainfo.contains(
        QStringLiteral("<release version=\"%1\"").arg(QCoreApplication::applicationVersion())));
  }
};

QTEST_MAIN(IdentityTest)
#include "IdentityTest.moc"
