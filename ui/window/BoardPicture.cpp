/*
 * Turns mouse events and cell clicks into the same two signals, with positions in twips, so
 * listeners handle both alike. Cell contents are read afresh through ContentOf; announced_ only
 * keeps the last reading, for AnnounceChangedCells to compare with. Cursor keys and the reach key
 * end in MoveCursorTo, which repaints the ring and reports the new cell. The focus policy is the
 * switch for the keyboard part: accessibilityActiveChanged sets it and keyPressEvent obeys it.
 */
#include "ui/window/BoardPicture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/access/Spoken.h"
#include "ui/window/Layout.h"

namespace kelvora {

// Any other button gives 0, and the press or release is still emitted with that code.
int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// The codes are bits and add up: Shift with Alt gives 5.
int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The policy is set from the present state here, because the observer hears only of later changes.
BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(QAccessible::isActive() ? Qt::StrongFocus : Qt::NoFocus);
  QAccessible::installActivationObserver(this);
}

// QAccessible keeps a plain pointer to the observer, so it has to be withdrawn before the object
// goes.
BoardPicture::~BoardPicture() { QAccessible::removeActivationObserver(this); }

void BoardPicture::accessibilityActiveChanged(bool active) {
  setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
  // A changed policy does not take away focus already held. Asking the window for its focus
  // widget, not hasFocus(), also covers a window that is inactive just now.
  if (!active && window()->focusWidget() == this) focusNextChild();
}

void BoardPicture::SetCellReader(CellReader reader) {
  reader_ = std::move(reader);
  // The present contents become the baseline without any event, so the first announcement tells
  // only what changes after this.
  for (int i = 0; i < cells::kCount; ++i) announced_[i] = ContentOf(i);
}

cells::Content BoardPicture::ContentOf(int index) const {
  // Without a reader, or for an index off the board, the cell reads as empty and not selected.
  if (!reader_ || index < 0 || index >= cells::kCount) return {};
  return reader_(cells::FileOf(index), cells::RankOf(index));
}

void BoardPicture::AnnounceChangedCells() {
  // Returns before announced_ is touched, so held changes still show up as differences later. A
  // cell that changed and changed back meanwhile is not announced.
  if (holding_ && holding_()) return;
  for (int i = 0; i < cells::kCount; ++i) {
    const cells::Content now = ContentOf(i);
    const cells::Content before = std::exchange(announced_[i], now);
    if (now == before) continue;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    named.setChild(i);
    QAccessible::updateAccessibility(&named);
    if (now.selected != before.selected) {
      QAccessible::State changed;
      // This marks which state changed, not its new value. When the piece on d2 is dropped, child
      // 51 gets both a name change and this event.
      changed.selected = true;
      QAccessibleStateChangeEvent selection(this, changed);
      selection.setChild(i);
      QAccessible::updateAccessibility(&selection);
    }
  }
}

void BoardPicture::ClickCell(int index) {
  if (index < 0 || index >= cells::kCount) return;
  // QRectF keeps the exact centre, where QRect::center() would round to a whole pixel.
  const QPointF centre = QRectF(cells::RectOf(index)).center();
  const double x = layout::TwipsFromPixels(centre.x()), y = layout::TwipsFromPixels(centre.y());
  const int left = ButtonCode(Qt::LeftButton);
  emit pressed(left, 0, x, y);
  emit released(left, 0, x, y);
}

// The position is passed on unclamped. QLabel's own handler is not called, so the event stays
// accepted and does not travel on to the parent.
void BoardPicture::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit pressed(ButtonCode(event->button()), ShiftCode(event->modifiers()), layout::TwipsFromPixels(at.x()),
               layout::TwipsFromPixels(at.y()));
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit released(ButtonCode(event->button()), ShiftCode(event->modifiers()), layout::TwipsFromPixels(at.x()),
                layout::TwipsFromPixels(at.y()));
}

// A double click is a second press: Qt reports it as its own event type.
void BoardPicture::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace kelvora

namespace kelvora {

void BoardPicture::keyPressEvent(QKeyEvent* event) {
  if (focusPolicy() == Qt::NoFocus) {  // no screen reader: no keys, as before
    QLabel::keyPressEvent(event);
    return;
  }
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  switch (event->key()) {
    case Qt::Key_Up:
      MoveCursor(0, -1);
      return;
    case Qt::Key_Down:
      MoveCursor(0, 1);
      return;
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      return;
    case Qt::Key_Right:
      MoveCursor(1, 0);
      return;
    case Qt::Key_Home:
      // IndexOf takes file and rank, not column and row. From e5 (28), Home goes to a5 (24) and
      // End to h5 (31); with Ctrl they go to 56 and 7.
      MoveCursorTo(control ? cells::IndexOf(1, 1) : cells::IndexOf(1, cells::RankOf(cursor_)));
      return;
    case Qt::Key_End:
      MoveCursorTo(control ? cells::IndexOf(cells::kSide, cells::kSide)
                           : cells::IndexOf(cells::kSide, cells::RankOf(cursor_)));
      return;
    case Qt::Key_N:
      VisitReach();
      return;
    case Qt::Key_R:
      if (!event->isAutoRepeat()) TellRank();
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A key held down clicks once; its repeats are swallowed here.
      if (!event->isAutoRepeat()) ClickCell(cursor_);
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void BoardPicture::MoveCursor(int columns, int rows) {
  // Column and row are clamped apart, so a move never wraps into the next row: Right on h4 (39)
  // stays at column 7 and gives 39 again.
  const int column = std::clamp(cells::ColumnOf(cursor_) + columns, 0, cells::kSide - 1);
  const int row = std::clamp(cells::RowOf(cursor_) + rows, 0, cells::kSide - 1);
  MoveCursorTo(row * cells::kSide + column);
}

void BoardPicture::MoveCursorTo(int index) {
  // A move that goes nowhere, as at an edge, causes neither a repaint nor a focus event.
  if (index == cursor_ || index < 0 || index >= cells::kCount) return;
  update(cells::RectOf(cursor_));
  cursor_ = index;
  update(cells::RectOf(cursor_));
  TellCursorFocused();
}

// From the piece (or anywhere else) to the first cell it can reach, from
// each to the next, from the last back to the piece.
void BoardPicture::VisitReach() {
  // Should several cells read as selected, the last in reading order counts; with none, the key
  // does nothing.
  int picked = -1;
  for (int i = 0; i < cells::kCount; ++i)
    if (ContentOf(i).selected) picked = i;
  if (picked < 0) return;
  const std::vector<int> reach = reach_ ? reach_() : std::vector<int>{};
  const auto here = std::find(reach.begin(), reach.end(), cursor_);
  if (reach.empty() || here + 1 == reach.end())
    MoveCursorTo(picked);
  else
    MoveCursorTo(here == reach.end() ? reach.front() : *(here + 1));
}

// Reads the cells as they stand now, not from announced_, so the answer is current even while
// announcements are held.
void BoardPicture::TellRank() {
  QStringList names;
  const int rank = cells::RankOf(cursor_);
  for (int file = 1; file <= cells::kSide; ++file) {
    const int index = cells::IndexOf(file, rank);
    names << cells::AccessibleName(index, ContentOf(index));
  }
  emit told(QString::fromLatin1(spoken::kRank).arg(cells::RankName(rank), names.join(QStringLiteral("; "))));
}

void BoardPicture::TellCursorFocused() {
  QAccessibleEvent focused(this, QAccessible::Focus);
  focused.setChild(cursor_);
  QAccessible::updateAccessibility(&focused);
}

// Qt reports the board focused only after its focus-in event: the cell,
// told here at once, would reach the screen reader before the board and be
// taken as losing the focus. So it follows from the event loop.
void BoardPicture::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update(cells::RectOf(cursor_));
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The focus may have moved on before the queued call runs. With this as its context, the
        // call is dropped if the board is destroyed first.
        if (hasFocus()) TellCursorFocused();
      },
      Qt::QueuedConnection);
}

void BoardPicture::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update(cells::RectOf(cursor_));
}

// A ring along the cell's edge, outside the piece image that covers its
// middle: yellow inside black, seen on light and dark squares alike.
void BoardPicture::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QRectF cell = cells::RectOf(cursor_);
  painter.setPen(QPen(Qt::black, 1));
  // The insets are the middles of the pens: 1 pixel wide at 0.5 covers 0 to 1 from the edge, 3
  // wide at 2.5 covers 1 to 4, so the two rings touch without overlapping.
  painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(QColor(255, 220, 0), 3));  // up to the piece image, 4 pixels in
  painter.drawRect(cell.adjusted(2.5, 2.5, -2.5, -2.5));
}

}  // namespace kelvora
