#include "ImageFiles.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <fstream>

#include "JpegFile.h"

namespace kelvora::assets {

namespace {

constexpr int kDotsPerMetre = 3780;  // 96 dots per inch

QString qtPath(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

QImage toQImage(const Raster& picture, QImage::Format format) {
  QImage image(picture.width, picture.height, format);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& p = picture.at(x, y);
      const int alpha = toByte(p.a);
      image.setPixel(x, y,
                     alpha == 0 ? qRgba(0, 0, 0, 0) : qRgba(toByte(p.r), toByte(p.g), toByte(p.b), alpha));
    }
  }
  return image;
}

}  // namespace

bool writeJpeg(const Raster& picture, const std::filesystem::path& file) {
  return writeBytes(encodeBaselineJpeg(picture, kJpegQuality), file);
}

bool writePng(const Raster& picture, const std::filesystem::path& file) {
  QImageWriter writer(qtPath(file), "png");
  return writer.write(toQImage(picture, QImage::Format_ARGB32));
}

bool writeBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool writeText(std::string_view text, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

Raster readOpaque(const std::filesystem::path& file) {
  const QImage image = QImageReader(qtPath(file)).read().convertToFormat(QImage::Format_RGB32);
  Raster picture(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      picture.at(x, y) = {static_cast<float>(qRed(c)) / 255.0f, static_cast<float>(qGreen(c)) / 255.0f,
                          static_cast<float>(qBlue(c)) / 255.0f, 1.0f};
    }
  }
  return picture;
}

}  // namespace kelvora::assets
