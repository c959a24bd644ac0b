/*
 * Hands the program's name, version and desktop entry id to Qt, which holds them for the whole
 * process.
 */
#include "ui/desktop/Identity.h"

#include <QGuiApplication>

#include "ui/desktop/Version.h"

namespace kelvora::identity {

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace kelvora::identity
