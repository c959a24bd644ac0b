#pragma once
// Where light ink (text, white on black) lies in a grab of the window.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <climits>

// The pixels of an image brighter than mid-grey, inside `box`.
inline QRectF InkIn(const QImage& image, const QRect& box) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(image.pixel(x, y)) > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (left > right) return {};
  return QRectF(left, top, right - left + 1, bottom - top + 1);
}
