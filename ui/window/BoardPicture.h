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
// For assistive technology the board is a grid of 64 cells (ui/window/BoardCells.h,
// ui/access/BoardAccessible.h). What stands on a cell is read through the window's
// cell reader; AnnounceChangedCells tells assistive technology about every
// cell that reads differently since it last ran, and ClickCell is what a
// screen reader's "press" on a cell does.
//
// While assistive technology is active the board also takes the keyboard
// focus: a cell cursor, drawn as a ring inside the cell, moves with the arrow
// keys (it stops at the edges), Home and End (the rank's ends), Ctrl+Home (a1)
// and Ctrl+End (h8), and N (the next cell the picked piece can reach, after
// the last one back to the piece); Space or Return clicks the cell under it
// through ClickCell, so that refusals, beeps and moves are those of the mouse;
// R tells the cursor's rank, cell by cell, through `told`. The cell under the
// cursor is reported focused, also on entering the board, after Qt reports
// the board itself. Otherwise the board takes no focus and no keys, as before.
//
// While the holder says so ("Auto" plays ten moves a second) the cells'
// changes wait; the next AnnounceChangedCells tells what changed meanwhile.

#include <QAccessible>
#include <QLabel>
#include <array>
#include <functional>
#include <vector>

#include "ui/window/BoardCells.h"

class QMouseEvent;

namespace kelvora {

int ButtonCode(Qt::MouseButton button);
int ShiftCode(Qt::KeyboardModifiers modifiers);

class BoardPicture final : public QLabel, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  using CellReader = std::function<cells::Content(int file, int rank)>;
  using ReachReader = std::function<std::vector<int>()>;  // cells of the pick's reach, in order

  explicit BoardPicture(QWidget* parent);
  ~BoardPicture() override;

  void SetCellReader(CellReader reader);
  void SetReachReader(ReachReader reader) { reach_ = std::move(reader); }
  void HoldAnnouncementsWhile(std::function<bool()> holding) { holding_ = std::move(holding); }
  cells::Content ContentOf(int index) const;
  void AnnounceChangedCells();
  // A left-button press and release on the cell's centre, as a click there.
  void ClickCell(int index);
  int Cursor() const { return cursor_; }
  bool CursorShown() const { return hasFocus(); }

 signals:
  void pressed(int button, int shift, double xTwips, double yTwips);
  void released(int button, int shift, double xTwips, double yTwips);
  void told(const QString& words);  // for the player's ears

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void accessibilityActiveChanged(bool active) override;
  void MoveCursor(int columns, int rows);
  void MoveCursorTo(int index);
  void VisitReach();
  void TellRank();
  void TellCursorFocused();

  CellReader reader_;
  ReachReader reach_;
  std::function<bool()> holding_;
  std::array<cells::Content, cells::kCount> announced_{};  // as assistive technology last heard
  int cursor_ = cells::IndexOf(1, 1);                      // a1, White's corner
};

}  // namespace kelvora
