#pragma once
// The black frame around the board and the strips of coordinates on it: file
// letters a..h centred over and under their columns, rank digits 8..1 centred
// beside their rows on both sides, white on black.
//
// The positions are computed from the board's and the frame's rectangles, not
// from blanks in a caption, so they line up with whatever font is found. Every
// strip paints every glyph at its place in window coordinates and its own
// rectangle clips the rest; where strips overlap they paint the same pixels,
// so a glyph that straddles two of them shows whole.

#include <QFrame>
#include <QPointF>
#include <QRectF>
#include <array>

namespace kelvora {

struct CoordinateGlyph {
  char text;       // 'a'..'h' or '1'..'8'
  QPointF centre;  // in window coordinates
};

// 8 letters above, 8 below, 8 digits left, 8 right; frame and board in
// window coordinates.
std::array<CoordinateGlyph, 32> CoordinateGlyphs(const QRectF& frame, const QRectF& board);

class CoordinateStrip final : public QFrame {
  Q_OBJECT

 public:
  CoordinateStrip(const QRectF& frame, const QRectF& board, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<CoordinateGlyph, 32> glyphs_;
};

}  // namespace kelvora
