/*
 * Paints a scroll bar as a stack of horizontal bands, each drawn by the proxied style into an
 * image of its own and then copied into place. BandRows derives the band height from the painter's
 * transform; where it finds none, and for other controls, the proxied style paints directly.
 * Nothing is kept between calls.
 */
#include "ui/window/BandedScrollBarStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTransform>
#include <cmath>
#include <optional>

namespace kelvora {

namespace {

// Logical rows per band when the painter maps them onto whole device rows.
std::optional<int> BandRows(const QPainter& painter, const QRect& whole) {
  const QTransform t = painter.deviceTransform();
  // Rotation, shear, unequal scales, mirroring and shrinking are all refused, so one ratio serves
  // both axes below.
  if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() < 1.0) return std::nullopt;
  const double ratio = t.m11();
  const auto OnWholePixel = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
  if (!OnWholePixel(t.dx() + whole.left() * ratio) || !OnWholePixel(t.dy() + whole.top() * ratio))
    return std::nullopt;
  // The tallest band that ends on a whole device row, so neighbours meet without a seam. At ratio
  // 1.5 the search starts at 63 (94.5 device rows, refused) and settles on 62 (93 rows); at 1.25
  // it takes 76 (95 rows) at once.
  for (int rows = static_cast<int>(BandedScrollBarStyle::kBandRows / ratio); rows >= 1; --rows)
    if (OnWholePixel(rows * ratio)) return rows;
  return std::nullopt;
}

}  // namespace

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  const std::optional<int> rows = control == CC_ScrollBar && bar != nullptr && painter != nullptr &&
                                          (bar->subControls & SC_ScrollBarGroove)
                                      ? BandRows(*painter, bar->rect)
                                      : std::nullopt;
  if (!rows) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const double ratio = painter->deviceTransform().m11();
  const QRect whole = bar->rect;
  // The last band takes what is left: a bar 200 rows high in bands of 95 gives 95, 95 and 10.
  for (int top = whole.top(); top <= whole.bottom(); top += *rows) {
    const QRect band(whole.left(), top, whole.width(), std::min(*rows, whole.bottom() + 1 - top));
    QImage image(std::lround(band.width() * ratio), std::lround(band.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
      QPainter bandPainter(&image);
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.setFont(painter->font());
      // The option still describes the whole bar, so the style lays it out the same in each band;
      // the shift brings this band's part onto the image, whose edges cut off the rest.
      bandPainter.translate(-band.topLeft());
      QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    }
    painter->drawImage(band.topLeft(), image);
  }
}

}  // namespace kelvora
