/*
 * Caps the indicator width and height of the proxied style at the given box height; smaller
 * indicators and other metrics pass through unchanged.
 */
#include "ui/window/CheckBoxStyle.h"

#include <algorithm>

namespace kelvora {

CheckBoxStyle::CheckBoxStyle(int boxHeight) : boxHeight_(boxHeight) {}

int CheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return std::min(base, boxHeight_);
  return base;
}

}  // namespace kelvora
