#include "ui/desktop/KeepsUnmaximised.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>
#endif

namespace kelvora {

namespace {

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
// libwayland-client's wl_proxy_marshal, if Qt's Wayland platform has loaded the
// library (it is not linked: X11 players need no Wayland).
using ProxyMarshal = void (*)(void*, std::uint32_t, ...);

ProxyMarshal FindProxyMarshal() {
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  return reinterpret_cast<ProxyMarshal>(dlsym(library, "wl_proxy_marshal"));
}

// Sends xdg_toplevel.unset_maximized right behind the set_maximized that Qt
// has just queued, in the same batch: Weston then lets both pass, Mutter
// restores the window at once. Qt would send nothing itself, as the
// compositor has not yet said the window is maximised.
void UnsetMaximisedAtCompositor(QWindow& window) {
  static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  if (!wayland) return;
  static const ProxyMarshal marshal = FindProxyMarshal();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* toplevel = native != nullptr
                       ? native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), &window)
                       : nullptr;
  constexpr std::uint32_t kUnsetMaximized = 10;  // the request's number in xdg-shell
  if (marshal != nullptr && toplevel != nullptr) marshal(toplevel, kUnsetMaximized);
}
#else
void UnsetMaximisedAtCompositor(QWindow&) {}
#endif

}  // namespace

void KeepsUnmaximised::Install(QWidget& window) { new KeepsUnmaximised(window); }

KeepsUnmaximised::KeepsUnmaximised(QWidget& window) : QObject(&window), handle_(window.windowHandle()) {
  handle_->installEventFilter(this);
  connect(handle_, &QWindow::windowStateChanged, this, &KeepsUnmaximised::StateChanged);
}

// The window system's reports come as spontaneous events, which Qt sends
// just before the signal; a request made inside the program (the title bar's
// button) changes the state without one, once the request is on its way.
bool KeepsUnmaximised::eventFilter(QObject* watched, QEvent* event) {
  if (watched != handle_ || event->type() != QEvent::WindowStateChange || !event->spontaneous()) return false;
  reported_ = handle_->windowStates();
  if (reported_.testFlag(Qt::WindowMaximized) && asked_) {
    asked_ = false;
    QMetaObject::invokeMethod(this, &KeepsUnmaximised::TakeBack, Qt::QueuedConnection);
  }
  return false;
}

void KeepsUnmaximised::StateChanged(Qt::WindowState state) {
  if (state != Qt::WindowMaximized || reported_.testFlag(Qt::WindowMaximized)) return;
  asked_ = true;
  UnsetMaximisedAtCompositor(*handle_);
  QMetaObject::invokeMethod(this, &KeepsUnmaximised::TakeBack, Qt::QueuedConnection);
}

void KeepsUnmaximised::TakeBack() {
  const Qt::WindowStates states = handle_->windowStates();
  if (states.testFlag(Qt::WindowMaximized)) handle_->setWindowStates(states & ~Qt::WindowMaximized);
}

}  // namespace kelvora
