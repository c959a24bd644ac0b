#pragma once
// The record box's scroll bar. Every record line changes its range, and then
// its value, and Qt's scroll bar repaints itself whole for each, though only
// the slider moved, often by less than a pixel and back. Fusion draws the
// groove the same under any slider, so once the changes of a turn of the
// event loop are made, this bar repaints only the slider's old and new
// places, and nothing when the slider stands where it stood; its groove
// covers the bar, so nothing beneath is painted either. Everything else (a
// press, a hover, a resize), and any other style, paints as Qt does.
//
// A game of "Auto" (seed 1, tools/window-measure/move-cost.sh): 106 paints of
// the whole bar become 46 of a few rows, and the window's instructions a move
// fall from 880 k to 686 k; weighing each change at once, not once a turn,
// 760 k; with the window's ground and the box's frame painted beneath, 705 k.

#include <QRect>
#include <QScrollBar>

namespace kelvora {

class RecordScrollBar final : public QScrollBar {
  Q_OBJECT

 public:
  explicit RecordScrollBar(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool FusionDrawsIt() const;  // as measured; the application's style, past the first paint's bands
  QRect SliderRect() const;
  void RepaintMovedSlider();

  QRect shownSlider_;         // covers the slider wherever the screen has it, or will after the paints due
  bool movePending_ = false;  // RepaintMovedSlider is posted
};

}  // namespace kelvora
