/*
 * Loads the board and piece pictures from the resources and fits them to the screen's pixel ratio,
 * so that they keep their logical size at any ratio. LoadPictures settles the ratio once and Load
 * applies it to each picture; the window icon is put together separately from several sizes.
 */
#include "ui/Pictures.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cmath>

namespace kelvora {

namespace {

constexpr int kBoardPixels = 320;
constexpr int kPiecePixels = 32;

// The 32-pixel size is the design's own icon; the rest come from the hicolor set.
constexpr int kIconSizes[] = {16, 22, 24, 48, 64, 128, 256};

QPixmap Load(const char* name, const char* doubleName, int logicalSide, qreal ratio) {
  QImage image(QString::fromLatin1(ratio > 1.0 ? doubleName : name));
  // At ratio 1.5 the board needs 320 * 1.5 = 480 device pixels a side.
  const int deviceSide = static_cast<int>(std::lround(logicalSide * ratio));
  // Scaled here, once and smoothly, rather than by the painter on every paint.
  if (image.width() != deviceSide || image.height() != deviceSide)
    image = image.scaled(deviceSide, deviceSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(image);
  // Without this the 480 pixels of that board would be drawn as 480 logical ones instead of 320.
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

Pictures LoadPictures(qreal devicePixelRatio) {
  // A zero or negative ratio counts as 1.
  const qreal ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
  Pictures p;
  p.devicePixelRatio = ratio;
  p.board = Load(":/board.jpg", ":/board@2x.jpg", kBoardPixels, ratio);
  p.white = Load(":/white.ico", ":/white@2x.png", kPiecePixels, ratio);
  p.black = Load(":/black.ico", ":/black@2x.png", kPiecePixels, ratio);
  p.whiteSelected = Load(":/white-selected.ico", ":/white-selected@2x.png", kPiecePixels, ratio);
  p.blackSelected = Load(":/black-selected.ico", ":/black-selected@2x.png", kPiecePixels, ratio);
  return p;
}

QIcon WindowIcon() {
  QIcon icon(QStringLiteral(":/kelvora.ico"));
  for (int side : kIconSizes)
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.kelvora.Kelvora.png").arg(side),
                 QSize(side, side));
  return icon;
}

}  // namespace kelvora
