#pragma once
// A picture as the pixels Qt decoded it into, for the resources: the window
// shows them as they lie in the program instead of loading Qt's image plugins
// and decoding. The build writes them from assets/ (tools/raw-pictures).
//
// Layout, all numbers 32-bit little-endian:
//   "KRAW", width, height, bytes per line, QImage::Format, then the lines.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace kelvora {

QByteArray RawPictureBytes(const QImage& image);

// The picture over `bytes` themselves, which must outlive it and its copies
// (compiled-in resources do): no copy, so no fresh memory to fault in at the
// start. Qt never writes into them; a change to the image works on a copy.
// Copied after all where the pixels lie off the 4-byte alignment that Qt's
// image lines need. A null image when `bytes` are not a picture.
QImage RawPictureOver(QByteArrayView bytes);

}  // namespace kelvora
