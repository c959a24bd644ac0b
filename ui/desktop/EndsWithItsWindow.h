#pragma once
// Closing the window ends the program, however the window goes. Under X11
// another client may destroy it (xdotool windowclose calls XDestroyWindow):
// Qt takes no notice, and the program would run on without a window until
// killed. The X server's word that the window is gone closes it as the
// window manager's close does, so that the program ends the same way, exit
// status 0. Under Wayland a compositor cannot take a window from a program
// that keeps running: it can only end the connection, which ends Qt.

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace kelvora {

class EndsWithItsWindow final : public QObject, public QAbstractNativeEventFilter {
 public:
  // `window` must have its native window (winId()); owned by it.
  static void Install(QWidget& window);
  ~EndsWithItsWindow() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  explicit EndsWithItsWindow(QWidget& window);

  QWidget& window_;
  quint32 xWindow_;  // the X window's id
};

}  // namespace kelvora
