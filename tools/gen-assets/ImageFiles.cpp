/*
 * Moves pictures between the floating-point Raster and files on disk. Writing a PNG goes through a
 * QImage built pixel by pixel, while a JPEG is compressed into memory first and then saved by
 * writeBytes. Reading goes the other way, turning decoded bytes back into floats that toByte maps
 * to the same bytes. The functions share no state, but the two that read need their input file
 * written beforehand.
 */
#include "ImageFiles.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fstream>

// jpeglib.h expects FILE and size_t to be declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace kelvora::assets {

namespace {

constexpr int kDotsPerInch = 96;
// 96 / 0.0254 = 3779.5, rounded up, because QImage takes whole dots per metre.
constexpr int kDotsPerMetre = 3780;  // 96 dots per inch

QString qtPath(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

QImage toQImage(const Raster& picture, QImage::Format format) {
  QImage image(picture.width, picture.height, format);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& p = picture.at(x, y);
      // Tested after rounding, so a trace of coverage such as 0.001 (0.755 before truncation,
      // hence 0) also counts as fully transparent and loses its colour.
      const int alpha = toByte(p.a);
      image.setPixel(x, y,
                     alpha == 0 ? qRgba(0, 0, 0, 0) : qRgba(toByte(p.r), toByte(p.g), toByte(p.b), alpha));
    }
  }
  return image;
}

}  // namespace

bool writeJpeg(const Raster& picture, const std::filesystem::path& file) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);  // on an error libjpeg prints it and ends the generator
  jpeg_create_compress(&jpeg);
  // Null and 0 make libjpeg allocate the buffer itself; it is ours to free afterwards.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(picture.width);
  jpeg.image_height = static_cast<JDIMENSION>(picture.height);
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  // Needs in_color_space set beforehand, and resets the sampling factors, Huffman option and
  // density, so the settings of our own must follow it.
  jpeg_set_defaults(&jpeg);  // baseline, Huffman-coded, YCbCr, a JFIF 1.01 marker
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  for (int c = 0; c < jpeg.num_components; ++c) {
    jpeg.comp_info[c].h_samp_factor = 1;  // 4:4:4: no colour bleeds across the edges of the squares
    jpeg.comp_info[c].v_samp_factor = 1;
  }
  jpeg.dct_method = JDCT_ISLOW;  // the integer transform: the same bytes on every machine
  jpeg.optimize_coding = TRUE;   // Huffman tables fitted to the picture; still baseline
  jpeg.density_unit = 1;         // dots per inch
  jpeg.X_density = kDotsPerInch;
  jpeg.Y_density = kDotsPerInch;

  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (jpeg.next_scanline < jpeg.image_height) {
    const int y = static_cast<int>(jpeg.next_scanline);
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& p = picture.at(x, y);
      // Three samples a pixel without padding: pixel 2 starts at sample 6.
      const auto at = static_cast<std::size_t>(x) * 3;
      row[at] = toByte(p.r);
      row[at + 1] = toByte(p.g);
      row[at + 2] = toByte(p.b);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  // Flushes the last data and sets the final buffer and size, so neither may be read earlier.
  jpeg_finish_compress(&jpeg);
  const std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&jpeg);
  // jpeg_destroy_compress leaves the memory destination's buffer alone, hence the separate free.
  std::free(buffer);
  return writeBytes(bytes, file);
}

bool writePng(const Raster& picture, const std::filesystem::path& file) {
  QImageWriter writer(qtPath(file), "png");
  return writer.write(toQImage(picture, QImage::Format_ARGB32));
}

bool writeDecodedCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                      const char* format) {
  // The reader detects the input format from the file; a failed read gives a null image, and then
  // nothing is written.
  const QImage image = QImageReader(qtPath(from)).read();
  return !image.isNull() && QImageWriter(qtPath(to), format).write(image);
}

bool writeBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  // Binary mode keeps a 0x0A byte from being expanded into a line end on platforms that translate
  // text.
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
  // A failed read stays a null image through the conversion, with width and height 0, which gives
  // the empty Raster.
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
