#include "ui/window/Pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cmath>

namespace kelvora {

namespace {

constexpr int kBoardPixels = 320;
constexpr int kPiecePixels = 32;

// The 32-pixel size is the design's own icon; the rest come from the hicolor set.
constexpr int kIconSizes[] = {16, 22, 24, 48, 64, 128, 256};

// Read as the format its name says: otherwise Qt would load every image
// plugin to ask whether it reads the file, even one that Qt reads itself.
QImage Read(const char* name) {
  QImageReader reader(QString::fromLatin1(name), QFileInfo(QString::fromLatin1(name)).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage Decode(const char* name, const char* doubleName, int logicalSide, qreal ratio) {
  QImage image = Read(ratio > 1.0 ? doubleName : name);
  const int deviceSide = static_cast<int>(std::lround(logicalSide * ratio));
  // Scaled here, once and smoothly, rather than by the painter on every paint.
  if (image.width() != deviceSide || image.height() != deviceSide)
    image = image.scaled(deviceSide, deviceSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

QPixmap ToPixmap(const QImage& image, qreal ratio) {
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

DecodedPictures DecodePictures(qreal devicePixelRatio) {
  const qreal ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
  DecodedPictures d;
  d.devicePixelRatio = ratio;
  d.board = Decode(":/board.ppm", ":/board@2x.jpg", kBoardPixels, ratio);
  d.white = Decode(":/white.png", ":/white@2x.png", kPiecePixels, ratio);
  d.black = Decode(":/black.png", ":/black@2x.png", kPiecePixels, ratio);
  d.whiteSelected = Decode(":/white-selected.png", ":/white-selected@2x.png", kPiecePixels, ratio);
  d.blackSelected = Decode(":/black-selected.png", ":/black-selected@2x.png", kPiecePixels, ratio);
  return d;
}

Pictures ToPixmaps(const DecodedPictures& d) {
  Pictures p;
  p.devicePixelRatio = d.devicePixelRatio;
  p.board = ToPixmap(d.board, d.devicePixelRatio);
  p.white = ToPixmap(d.white, d.devicePixelRatio);
  p.black = ToPixmap(d.black, d.devicePixelRatio);
  p.whiteSelected = ToPixmap(d.whiteSelected, d.devicePixelRatio);
  p.blackSelected = ToPixmap(d.blackSelected, d.devicePixelRatio);
  return p;
}

Pictures LoadPictures(qreal devicePixelRatio) { return ToPixmaps(DecodePictures(devicePixelRatio)); }

QIcon WindowIcon() {
  QIcon icon(QStringLiteral(":/kelvora.ico"));
  for (int side : kIconSizes)
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.kelvora.Kelvora.png").arg(side),
                 QSize(side, side));
  return icon;
}

}  // namespace kelvora
