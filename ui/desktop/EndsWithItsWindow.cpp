#include "ui/desktop/EndsWithItsWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>

namespace kelvora {

namespace {

// A DestroyNotify event as the X protocol lays it out (xcb_destroy_notify_event_t):
// the xcb headers are not needed for one event.
struct DestroyNotify {
  std::uint8_t responseType;
  std::uint8_t unused;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;

}  // namespace

void EndsWithItsWindow::Install(QWidget& window) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  new EndsWithItsWindow(window);
}

EndsWithItsWindow::EndsWithItsWindow(QWidget& window)
    : QObject(&window), window_(window), xWindow_(static_cast<quint32>(window.winId())) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

EndsWithItsWindow::~EndsWithItsWindow() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool EndsWithItsWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
  const auto* event = static_cast<const DestroyNotify*>(message);
  // Only the server's own word: an event a client sent has its top bit set.
  if (event->responseType != kDestroyNotify || event->window != xWindow_) return false;
  QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
  return false;
}

}  // namespace kelvora
