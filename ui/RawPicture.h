#pragma once
// A picture as the pixels Qt decoded it into, for the resources: the window
// copies them at the start instead of loading Qt's image plugins and
// decoding. The build writes them from assets/ (tools/raw-pictures).
//
// Layout, all numbers 32-bit little-endian:
//   "KRAW", width, height, bytes per line, QImage::Format, then the lines.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace kelvora {

QByteArray RawPictureBytes(const QImage& image);

// A copy of the picture; a null image when `bytes` are not one.
QImage FromRawPicture(QByteArrayView bytes);

}  // namespace kelvora
