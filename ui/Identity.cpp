/*
 * Hands Qt the program's name, version and desktop file name through static setters; the version
 * comes from the KELVORA_VERSION macro.
 */
#include "ui/Identity.h"

#include <QGuiApplication>

namespace kelvora::identity {

const char* Version() { return KELVORA_VERSION; }

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(Version()));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace kelvora::identity
