#pragma once
// Qt's raster painter hands a gradient fill of more than about 96 device rows
// to a thread pool, in pieces, and waits for them. The record's scroll bar
// groove and slider are the window's only such fills, and on the first paint
// the pool would start its six threads for them. This style keeps the
// application's look and paints scroll bars in bands short enough to be
// filled on the painting thread itself. It paints each band through an image
// of its own, a quarter of the window's work in a move, so the record's bar
// wears it for the first paint only (frmMain::GiveRecordItsFont ends it):
// the first paint 0.3 to 0.75 ms sooner, 1.5 to 1.8 ms less processor time.
//
// The style sets clips of its own while it paints, so each band is painted
// into an image of the band's size and drawn into place; a painter that does
// not map the bands onto whole device pixels gets the plain painting.

#include <QProxyStyle>

namespace kelvora {

class BandedScrollBarStyle final : public QProxyStyle {
 public:
  // Device rows per band: a fill of fewer than 96 rows stays in place.
  static constexpr int kBandRows = 95;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace kelvora
