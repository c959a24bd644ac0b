#pragma once
// The check boxes of the layout are 13 pixels high; some styles draw a larger
// indicator, which the box would then cut off. This style keeps the
// application's look and only shrinks the indicator to fit.

#include <QProxyStyle>

namespace kelvora {

class CheckBoxStyle final : public QProxyStyle {
 public:
  explicit CheckBoxStyle(int boxHeight);
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  int boxHeight_;
};

}  // namespace kelvora
