#include "ui/window/Pictures.h"

#include <QImage>
#include <QResource>
#include <QSize>
#include <QString>
#include <cmath>

#include "ui/window/RawPicture.h"

namespace kelvora {

namespace {

constexpr int kBoardPixels = 320;
constexpr int kPiecePixels = 32;

// The 32-pixel size is the design's own icon; the rest come from the hicolor set.
constexpr int kIconSizes[] = {16, 22, 24, 48, 64, 128, 256};

QImage Decode(const char* name, const char* doubleName, int logicalSide, qreal ratio) {
  if (PicturesComeDecoded(ratio)) {  // ":/board.jpg" is there as ":/raw/board.jpg.kraw"
    const QResource raw(QStringLiteral(":/raw/%1.kraw").arg(QString::fromLatin1(name).mid(2)));
    QImage image = raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression
                       ? RawPictureOver(QByteArrayView(raw.data(), raw.size()))
                       : QImage();
    if (image.width() == logicalSide && image.height() == logicalSide) return image;
  }
  QImage image(QString::fromLatin1(ratio > 1.0 ? doubleName : name));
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
  d.board = Decode(":/board.jpg", ":/board@2x.jpg", kBoardPixels, ratio);
  d.white = Decode(":/white.ico", ":/white@2x.png", kPiecePixels, ratio);
  d.black = Decode(":/black.ico", ":/black@2x.png", kPiecePixels, ratio);
  d.whiteSelected = Decode(":/white-selected.ico", ":/white-selected@2x.png", kPiecePixels, ratio);
  d.blackSelected = Decode(":/black-selected.ico", ":/black-selected@2x.png", kPiecePixels, ratio);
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
