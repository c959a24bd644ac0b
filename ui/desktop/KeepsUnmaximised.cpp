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

constexpr Qt::WindowStates kResizing = Qt::WindowMaximized | Qt::WindowFullScreen;

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
// libwayland-client's wl_proxy_marshal, if Qt's Wayland platform has loaded the
// library (it is not linked: X11 players need no Wayland).
using ProxyMarshal = void (*)(void*, std::uint32_t, ...);

ProxyMarshal FindProxyMarshal() {
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  return reinterpret_cast<ProxyMarshal>(dlsym(library, "wl_proxy_marshal"));
}

// Sends xdg_toplevel.unset_maximized and unset_fullscreen right behind the
// requests that Qt has just queued, in the same batch: Weston then lets both
// pass, Mutter restores the window at once. Qt would send nothing itself, as
// the compositor has not yet said the window is in those states.
void UnsetAtCompositor(QWindow& window, Qt::WindowStates states) {
  static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  if (!wayland || !states) return;
  static const ProxyMarshal marshal = FindProxyMarshal();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* toplevel = native != nullptr
                       ? native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), &window)
                       : nullptr;
  if (marshal == nullptr || toplevel == nullptr) return;
  constexpr std::uint32_t kUnsetMaximized = 10, kUnsetFullscreen = 12;  // the requests' numbers in xdg-shell
  if (states.testFlag(Qt::WindowMaximized)) marshal(toplevel, kUnsetMaximized);
  if (states.testFlag(Qt::WindowFullScreen)) marshal(toplevel, kUnsetFullscreen);
}
#else
void UnsetAtCompositor(QWindow&, Qt::WindowStates) {}
#endif

// Of the states `asked` for, those that would resize a window of fixed size
// and that the window system has not `given`.
Qt::WindowStates ResizingStatesNotGiven(Qt::WindowStates asked, Qt::WindowStates given) {
  return asked & kResizing & ~given;
}

// What the compositor is to be told to unset at once, of the `unwanted`
// states just asked for. A compositor that draws the title bar itself (KWin;
// Qt then draws none and has no frame margins) crashes now and then painting
// it when unset_fullscreen follows set_fullscreen in one batch (KWin 5.27, 2
// runs of 5 of the state test here): there a fullscreen state alone is left
// to Qt to take back once given. Weston's desktop shell must hear it at
// once: it leaves a window it has shown fullscreen where it showed it, when
// the state is left within a few milliseconds; and it answers
// unset_maximized with a size of 0 x 0 even while fullscreen, which no frame
// fits.
Qt::WindowStates ToUnsetAtOnce(Qt::WindowStates unwanted, bool compositorDrawsTheTitleBar) {
  if (compositorDrawsTheTitleBar && !unwanted.testFlag(Qt::WindowMaximized))
    return unwanted & ~Qt::WindowFullScreen;
  return unwanted;
}

}  // namespace

void KeepsUnmaximised::Install(QWidget& window) { new KeepsUnmaximised(window); }

KeepsUnmaximised::KeepsUnmaximised(QWidget& window)
    : QObject(&window), window_(window), handle_(window.windowHandle()) {
  handle_->installEventFilter(this);
  connect(handle_, &QWindow::windowStateChanged, this, &KeepsUnmaximised::StateChanged);
}

// The window system's reports come as spontaneous events, which Qt sends
// just before the signal; a request made inside the program (the title bar's
// button) changes the state without one, once the request is on its way.
bool KeepsUnmaximised::eventFilter(QObject* watched, QEvent* event) {
  if (watched != handle_ || event->type() != QEvent::WindowStateChange || !event->spontaneous()) return false;
  reported_ = handle_->windowStates();
  if (reported_ & asked_) QMetaObject::invokeMethod(this, &KeepsUnmaximised::TakeBack, Qt::QueuedConnection);
  return false;
}

void KeepsUnmaximised::StateChanged() {
  const Qt::WindowStates unwanted = ResizingStatesNotGiven(handle_->windowStates(), reported_);
  if (!unwanted) return;
  asked_ |= unwanted;
  UnsetAtCompositor(*handle_, ToUnsetAtOnce(unwanted, handle_->frameMargins().isNull()));
  QMetaObject::invokeMethod(this, &KeepsUnmaximised::TakeBack, Qt::QueuedConnection);
}

// A state asked for and then given is taken back once; given again, it is
// the window system's own. Weston weighs a request against the state of the
// last frame, not of the last answer: an unset_fullscreen that comes between
// its answer and the frame in it changes nothing, and the window would stay
// fullscreen while Qt thinks it is not (1 run of 3 at 7 ms steps). A frame in
// the given state goes first.
void KeepsUnmaximised::TakeBack() {
  const Qt::WindowStates states = handle_->windowStates();
  const Qt::WindowStates extra = (states & asked_) | ResizingStatesNotGiven(states, reported_);
  asked_ &= ~reported_;
  if (!extra) return;
  if (extra & reported_) window_.repaint();
  handle_->setWindowStates(states & ~extra);
}

}  // namespace kelvora
