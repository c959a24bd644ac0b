#include "ui/window/CoordinateStrip.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace kelvora {

std::array<CoordinateGlyph, 32> CoordinateGlyphs(const QRectF& frame, const QRectF& board) {
  const double cell = board.width() / 8;
  // Midway between the frame's edge and the board's edge.
  const double above = (frame.top() + board.top()) / 2;
  const double below = (board.bottom() + frame.bottom()) / 2;
  const double left = (frame.left() + board.left()) / 2;
  const double right = (board.right() + frame.right()) / 2;

  std::array<CoordinateGlyph, 32> glyphs{};
  for (int i = 0; i < 8; ++i) {
    const char letter = static_cast<char>('a' + i);
    const char digit = static_cast<char>('8' - i);  // rank 8 at the top
    const double column = board.left() + cell * (i + 0.5);
    const double row = board.top() + cell * (i + 0.5);
    glyphs[i] = {letter, {column, above}};
    glyphs[8 + i] = {letter, {column, below}};
    glyphs[16 + i] = {digit, {left, row}};
    glyphs[24 + i] = {digit, {right, row}};
  }
  return glyphs;
}

CoordinateStrip::CoordinateStrip(const QRectF& frame, const QRectF& board, QWidget* parent)
    : QFrame(parent), glyphs_(CoordinateGlyphs(frame, board)) {}

void CoordinateStrip::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // ground and border
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF metrics(font());
  // Letters sit on a common baseline with their x-height band centred; digits
  // with their full height centred.
  const double letterDrop = metrics.xHeight() / 2;
  const double digitDrop = metrics.tightBoundingRect(QStringLiteral("8")).height() / 2;
  const QPointF origin = pos();
  // A glyph with no pixel in what is to be painted is not drawn at all: most
  // of them lie under another strip or the board. Its box errs on the large side.
  const double margin = metrics.height() / 2;
  const QRegion& toPaint = event->region();
  for (const CoordinateGlyph& g : glyphs_) {
    const QString text(QChar::fromLatin1(g.text));
    const double baseline = g.centre.y() + (g.text >= 'a' ? letterDrop : digitDrop);
    const double advance = metrics.horizontalAdvance(text.front());  // one glyph: no text layout needed
    const QPointF at = QPointF(g.centre.x() - advance / 2, baseline) - origin;
    const QRectF box(at.x() - margin, at.y() - metrics.ascent() - margin, advance + 2 * margin,
                     metrics.ascent() + metrics.descent() + 2 * margin);
    if (toPaint.intersects(box.toAlignedRect())) painter.drawText(at, text);
  }
}

}  // namespace kelvora
