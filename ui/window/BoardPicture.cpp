#include "ui/window/BoardPicture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/window/Layout.h"

namespace kelvora {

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

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(QAccessible::isActive() ? Qt::StrongFocus : Qt::NoFocus);
  QAccessible::installActivationObserver(this);
}

BoardPicture::~BoardPicture() { QAccessible::removeActivationObserver(this); }

void BoardPicture::accessibilityActiveChanged(bool active) {
  setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
  if (!active && window()->focusWidget() == this) focusNextChild();
}

void BoardPicture::SetCellReader(CellReader reader) {
  reader_ = std::move(reader);
  for (int i = 0; i < cells::kCount; ++i) announced_[i] = ContentOf(i);
}

cells::Content BoardPicture::ContentOf(int index) const {
  if (!reader_ || index < 0 || index >= cells::kCount) return {};
  return reader_(cells::FileOf(index), cells::RankOf(index));
}

void BoardPicture::AnnounceChangedCells() {
  for (int i = 0; i < cells::kCount; ++i) {
    const cells::Content now = ContentOf(i);
    const cells::Content before = std::exchange(announced_[i], now);
    if (now == before) continue;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    named.setChild(i);
    QAccessible::updateAccessibility(&named);
    if (now.selected != before.selected) {
      QAccessible::State changed;
      changed.selected = true;
      QAccessibleStateChangeEvent selection(this, changed);
      selection.setChild(i);
      QAccessible::updateAccessibility(&selection);
    }
  }
}

void BoardPicture::ClickCell(int index) {
  if (index < 0 || index >= cells::kCount) return;
  const QPointF centre = QRectF(cells::RectOf(index)).center();
  const double x = layout::TwipsFromPixels(centre.x()), y = layout::TwipsFromPixels(centre.y());
  const int left = ButtonCode(Qt::LeftButton);
  emit pressed(left, 0, x, y);
  emit released(left, 0, x, y);
}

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
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) ClickCell(cursor_);
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void BoardPicture::MoveCursor(int columns, int rows) {
  const int column = std::clamp(cells::ColumnOf(cursor_) + columns, 0, cells::kSide - 1);
  const int row = std::clamp(cells::RowOf(cursor_) + rows, 0, cells::kSide - 1);
  const int next = row * cells::kSide + column;
  if (next == cursor_) return;
  update(cells::RectOf(cursor_));
  cursor_ = next;
  update(cells::RectOf(cursor_));
  TellCursorFocused();
}

void BoardPicture::TellCursorFocused() {
  QAccessibleEvent focused(this, QAccessible::Focus);
  focused.setChild(cursor_);
  QAccessible::updateAccessibility(&focused);
}

void BoardPicture::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);  // the board itself is told focused first
  update(cells::RectOf(cursor_));
  TellCursorFocused();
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
  painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(QColor(255, 220, 0), 3));  // up to the piece image, 4 pixels in
  painter.drawRect(cell.adjusted(2.5, 2.5, -2.5, -2.5));
}

}  // namespace kelvora
