#include "ui/window/RawPicture.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <optional>

namespace kelvora {

namespace {

constexpr std::array<char, 4> kMagic{'K', 'R', 'A', 'W'};
constexpr qsizetype kHeaderBytes = 20;
constexpr quint32 kLargestSide = 4096;  // far above any picture of the game

// Formats whose pixels index a colour table, which the layout does not carry.
bool NeedsColourTable(quint32 format) {
  return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
         format == QImage::Format_Indexed8;
}

quint32 Field(QByteArrayView bytes, int n) {
  return qFromLittleEndian<quint32>(bytes.constData() + kMagic.size() + 4 * n);
}

struct RawLayout {
  int width;
  int height;
  qsizetype bytesPerLine;
  QImage::Format format;
};

// The layout of a well-formed raw picture, or nothing.
std::optional<RawLayout> LayoutOf(QByteArrayView bytes) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic.data(), kMagic.size()) != 0)
    return std::nullopt;
  const quint32 width = Field(bytes, 0), height = Field(bytes, 1), bytesPerLine = Field(bytes, 2),
                format = Field(bytes, 3);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      format == QImage::Format_Invalid || format >= QImage::NImageFormats || NeedsColourTable(format))
    return std::nullopt;
  // The lines must be as long as Qt makes them for this size and format.
  const QImage shape(static_cast<int>(width), 1, static_cast<QImage::Format>(format));
  if (shape.isNull() || static_cast<quint32>(shape.bytesPerLine()) != bytesPerLine ||
      bytes.size() != kHeaderBytes + static_cast<qsizetype>(bytesPerLine) * height)
    return std::nullopt;
  return RawLayout{static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(bytesPerLine),
                   static_cast<QImage::Format>(format)};
}

const uchar* PixelsOf(QByteArrayView bytes) {
  return reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes;
}

// Its lines are as long as the raw ones (LayoutOf checked): one copy does.
QImage CopyOf(QByteArrayView bytes, const RawLayout& layout) {
  QImage image(layout.width, layout.height, layout.format);
  if (image.isNull()) return {};
  std::memcpy(image.bits(), PixelsOf(bytes), static_cast<size_t>(image.sizeInBytes()));
  return image;
}

}  // namespace

QByteArray RawPictureBytes(const QImage& image) {
  QByteArray bytes(kMagic.data(), kMagic.size());
  for (const quint32 field :
       {static_cast<quint32>(image.width()), static_cast<quint32>(image.height()),
        static_cast<quint32>(image.bytesPerLine()), static_cast<quint32>(image.format())}) {
    char le[4];
    qToLittleEndian(field, le);
    bytes.append(le, sizeof le);
  }
  for (int y = 0; y < image.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine());
  return bytes;
}

QImage RawPictureOver(QByteArrayView bytes) {
  const std::optional<RawLayout> layout = LayoutOf(bytes);
  if (!layout) return {};
  if (reinterpret_cast<quintptr>(PixelsOf(bytes)) % 4 != 0) return CopyOf(bytes, *layout);
  // The const constructor: Qt copies before anything writes to the pixels.
  return QImage(PixelsOf(bytes), layout->width, layout->height, layout->bytesPerLine, layout->format);
}

}  // namespace kelvora
