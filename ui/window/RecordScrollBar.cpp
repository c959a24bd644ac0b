#include "ui/window/RecordScrollBar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kelvora {

RecordScrollBar::RecordScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

// Qt clears the attribute as a scroll area takes the bar in: set it once
// polished, and again when the bar leaves the first paint's banded style.
bool RecordScrollBar::event(QEvent* event) {
  const bool handled = QScrollBar::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_OpaquePaintEvent, FusionDrawsIt());
  return handled;
}

// Not the transient kind, which leaves the groove out while the bar is idle.
bool RecordScrollBar::FusionDrawsIt() const {
  return style()->name() == QLatin1String("fusion") &&
         !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
}

QRect RecordScrollBar::SliderRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void RecordScrollBar::sliderChange(SliderChange change) {
  if (!FusionDrawsIt()) {
    QScrollBar::sliderChange(change);  // the whole bar
    return;
  }
  if (movePending_) return;
  movePending_ = true;
  QMetaObject::invokeMethod(this, &RecordScrollBar::RepaintMovedSlider, Qt::QueuedConnection);
}

void RecordScrollBar::RepaintMovedSlider() {
  movePending_ = false;
  const QRect slider = SliderRect();
  if (slider == shownSlider_) return;
  // Fusion strokes the slider's outline a pixel outside its rectangle, and at
  // scales above 1 that line is more than a device pixel wide.
  update(shownSlider_.united(slider).adjusted(-2, -2, 2, 2));
  shownSlider_ = slider;
}

void RecordScrollBar::paintEvent(QPaintEvent* event) {
  // A paint before the repaint posted shows the slider where it stands now.
  if (movePending_) shownSlider_ = shownSlider_.united(SliderRect());
  QScrollBar::paintEvent(event);
}

void RecordScrollBar::resizeEvent(QResizeEvent* event) {
  QScrollBar::resizeEvent(event);  // Qt repaints the whole bar
  shownSlider_ = SliderRect();
}

}  // namespace kelvora
