/*
 * Sends a beep to Qt or to a replaceable sound port, as the platform's name decides.
 */
#include "ui/desktop/Bell.h"

#include <QApplication>
#include <utility>

#include "ui/desktop/AlertThread.h"

namespace kelvora {

namespace {

SoundPort* replacement = nullptr;

}  // namespace

BellKind BellFor(const QString& platformName) {
  return platformName.startsWith(QStringLiteral("wayland")) ? BellKind::AlertSound : BellKind::SystemBell;
}

void RingBell() {
  // Settled at the first ring, so the application must exist by then.
  static const BellKind kind = BellFor(QGuiApplication::platformName());
  if (kind == BellKind::SystemBell) {
    QApplication::beep();
    return;
  }
  (replacement != nullptr ? *replacement : DesktopAlertSound()).PlayAlert();
}

// Null brings the desktop's sound back.
SoundPort* ReplaceSoundPort(SoundPort* port) { return std::exchange(replacement, port); }

}  // namespace kelvora
