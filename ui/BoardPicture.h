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
//
// For assistive technology the board is a table of 64 cells (ui/BoardCells.h,
// ui/BoardAccessible.h). What stands on a cell is read through the window's
// cell reader; AnnounceChangedCells tells assistive technology about every
// cell that reads differently since it last ran, and ClickCell is what a
// screen reader's "press" on a cell does.

#include <QLabel>
#include <array>
#include <functional>

#include "ui/BoardCells.h"

class QMouseEvent;

namespace kelvora {

int ButtonCode(Qt::MouseButton button);
int ShiftCode(Qt::KeyboardModifiers modifiers);

class BoardPicture final : public QLabel {
  Q_OBJECT

 public:
  using CellReader = std::function<cells::Content(int file, int rank)>;

  explicit BoardPicture(QWidget* parent);

  void SetCellReader(CellReader reader);
  cells::Content ContentOf(int index) const;
  void AnnounceChangedCells();
  // A left-button press and release on the cell's centre, as a click there.
  void ClickCell(int index);

 signals:
  void pressed(int button, int shift, double xTwips, double yTwips);
  void released(int button, int shift, double xTwips, double yTwips);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  CellReader reader_;
  std::array<cells::Content, cells::kCount> announced_{};  // as assistive technology last heard
};

}  // namespace kelvora
