#pragma once
// The window has a fixed size and asks for no maximise button, but under
// Wayland Qt 6.4 draws its own title bar, whose maximise button it shows on
// every window whatever the window's flags and size limits. Pressed, the
// button asks Qt's window for the maximised state: Mutter moves the window to
// the corner of the screen and the button offers to restore it; Weston
// maximises it with the next frame and ends the program there, as the frame
// keeps the window's fixed size ("does not match the configured maximized
// state").
//
// This takes such a request back at once, at the compositor too, and again
// if the window system reports the window maximised all the same. A
// maximised state that the window system gives on its own (a compositor that
// shows every window so) is left alone: contradicting it would go on for
// ever.

#include <QObject>
#include <Qt>

class QWidget;
class QWindow;

namespace kelvora {

class KeepsUnmaximised final : public QObject {
 public:
  // `window` must have its native window (winId()); owned by it.
  static void Install(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit KeepsUnmaximised(QWidget& window);
  void StateChanged(Qt::WindowState state);
  void TakeBack();

  QWindow* handle_;
  Qt::WindowStates reported_;  // what the window system last said
  bool asked_ = false;         // the program asked to be maximised; the window system has not said so
};

}  // namespace kelvora
