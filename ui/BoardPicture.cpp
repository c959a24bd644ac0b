/*
 * Turns mouse input on the board into pressed and released signals with coded buttons, keys and
 * twip positions, and keeps assistive technology informed about the cells. The cell reader
 * supplies what a cell holds now, announced_ remembers the previous reading, and a cell is
 * announced only when the two differ.
 */
#include "ui/BoardPicture.h"

#include <QAccessible>
#include <QMouseEvent>
#include <utility>

#include "ui/Layout.h"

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
  // The codes are separate bits, so keys held together combine: Shift with Alt gives 1 | 4 = 5.
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent) {}

void BoardPicture::SetCellReader(CellReader reader) {
  reader_ = std::move(reader);
  // Takes the present contents as already known, so the next AnnounceChangedCells reports only
  // what changed after this point.
  for (int i = 0; i < cells::kCount; ++i) announced_[i] = ContentOf(i);
}

cells::Content BoardPicture::ContentOf(int index) const {
  if (!reader_ || index < 0 || index >= cells::kCount) return {};
  return reader_(cells::FileOf(index), cells::RankOf(index));
}

void BoardPicture::AnnounceChangedCells() {
  for (int i = 0; i < cells::kCount; ++i) {
    const cells::Content now = ContentOf(i);
    // Stored before the events go out, so a nested call made while they are handled does not
    // announce the same change again.
    const cells::Content before = std::exchange(announced_[i], now);
    if (now == before) continue;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    named.setChild(i);
    QAccessible::updateAccessibility(&named);
    if (now.selected != before.selected) {
      QAccessible::State changed;
      // Marks which state flag changed, not its new value, so it is true for a deselection as
      // well.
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
