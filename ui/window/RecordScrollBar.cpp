#include "ui/window/RecordScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace kelvora {

QRect RecordScrollBar::SliderRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// Qt's own only repaints the whole bar.
void RecordScrollBar::sliderChange(SliderChange) {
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
