#pragma once
// The window has a fixed size and asks for no maximise button, but under
// Wayland Qt 6.4 draws its own title bar, whose maximise button it shows on
// every window whatever the window's flags and size limits. Pressed, the
// button asks Qt's window for the maximised state: Mutter moves the window to
// the corner of the screen and the button offers to restore it; Weston
// maximises it with the next frame and ends the program there, as the frame
// keeps the window's fixed size ("does not match the configured maximized
// state"). A fullscreen state asked for by the program is as bad: maximise
// asked for while fullscreen, then fullscreen left, leaves Weston with a
// maximised state and ends the program the same way.
//
// This takes back at once, at the compositor too, any maximised or
// fullscreen state that the program asks for and the window system has not
// given, and again if the window system reports it all the same. A state
// that the window system gives on its own (a compositor that shows every
// window maximised, Weston's kiosk shell that shows it fullscreen) is left
// alone: contradicting it would go on for ever.
//
// Qt tells of a request only when it changes the state the window shows: a
// maximise asked for while the compositor shows the window fullscreen goes
// to the compositor as it is (the kiosk shell then keeps it fullscreen).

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
  void StateChanged();
  void TakeBack();

  QWidget& window_;
  QWindow* handle_;
  Qt::WindowStates reported_;  // what the window system last said
  Qt::WindowStates asked_;     // resizing states the program asked for, until the window system gives them
};

}  // namespace kelvora
