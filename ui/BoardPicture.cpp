#include "ui/BoardPicture.h"

#include <QMouseEvent>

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
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent) {}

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
