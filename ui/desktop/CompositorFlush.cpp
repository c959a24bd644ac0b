#include "ui/desktop/CompositorFlush.h"

#include <QGuiApplication>

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#endif

namespace kelvora {

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
namespace {

using DisplayFlush = int (*)(void*);

// libwayland-client's wl_display_flush, if Qt's Wayland platform has loaded the
// library (it is never loaded for this, nor linked: X11 players need no Wayland).
DisplayFlush FindDisplayFlush() {
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  return reinterpret_cast<DisplayFlush>(dlsym(library, "wl_display_flush"));
}

}  // namespace

void FlushToCompositor() {
  static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  if (!wayland) return;
  static const DisplayFlush flush = FindDisplayFlush();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  void* display =
      native != nullptr ? native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")) : nullptr;
  if (flush != nullptr && display != nullptr) flush(display);
}
#else
// Built without Qt's platform headers: no way to reach the connection.
void FlushToCompositor() {}
#endif

}  // namespace kelvora
