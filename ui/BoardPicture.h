#pragma once
// The board picture imgBrd: shows the board and reports presses and releases
// of any mouse button with the position in twips relative to its own top left
// corner. The piece images above it ignore the mouse, so presses over them
// arrive here; a release after a press here arrives here too, wherever the
// pointer is by then (Qt's implicit grab), so a release off the board carries
// a position off the board.
//
// Buttons and keys are coded as the game's handlers expect them: button
// 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.

#include <QLabel>

class QMouseEvent;

namespace kelvora {

int ButtonCode(Qt::MouseButton button);
int ShiftCode(Qt::KeyboardModifiers modifiers);

class BoardPicture final : public QLabel {
  Q_OBJECT

 public:
  explicit BoardPicture(QWidget* parent);

 signals:
  void pressed(int button, int shift, double xTwips, double yTwips);
  void released(int button, int shift, double xTwips, double yTwips);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kelvora
