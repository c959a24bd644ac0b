#pragma once
// Rectangles for assistive technology in the window system's own pixels.
// Qt hands the screen reader logical positions, which at a scale factor
// other than 1 lie where nothing is drawn: at QT_SCALE_FACTOR=2 the board
// drawn at 161,204 640x640 was reported at 81,102 320x320. Qt keeps a
// screen's top left corner where it is and scales from there. Under Wayland
// positions on the screen mean nothing to a client, and Qt's own are kept.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace kelvora {

// The scale between Qt's logical pixels and the screen's, 1 where unknown.
inline qreal ScreenScale(const QWidget& w, QPoint* origin) {
  const QWindow* window = w.window()->windowHandle();
  const QString platform = QGuiApplication::platformName();
  if (window == nullptr || window->screen() == nullptr ||
      (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen")))
    return 1;
  *origin = window->screen()->geometry().topLeft();
  return window->devicePixelRatio();
}

// Where the window system put the top left corner of the widget's window:
// Qt scales the window's position from the screen's corner and rounds it.
inline QPointF NativeWindowCorner(const QWidget& w, QPoint origin, qreal scale, QPoint* logical) {
  *logical = w.window()->windowHandle()->geometry().topLeft();
  return QPointF(origin + (*logical - origin) * scale);
}

// `r` in logical pixels of the whole desktop, as mapToGlobal gives them.
inline QRect ToScreenPixels(const QWidget& w, const QRect& r) {
  QPoint origin;
  const qreal scale = ScreenScale(w, &origin);
  if (scale == 1) return r;
  QPoint window;
  const QPointF corner = NativeWindowCorner(w, origin, scale, &window);
  return QRectF(corner + QPointF(r.topLeft() - window) * scale, QSizeF(r.size()) * scale).toAlignedRect();
}

inline QPoint FromScreenPixels(const QWidget& w, const QPoint& p) {
  QPoint origin;
  const qreal scale = ScreenScale(w, &origin);
  if (scale == 1) return p;
  QPoint window;
  const QPointF logical = (QPointF(p) - NativeWindowCorner(w, origin, scale, &window)) / scale;
  return window + QPoint(qFloor(logical.x()), qFloor(logical.y()));
}

}  // namespace kelvora
