/*
 * Serialises an indexed picture into the bytes of an icon file. ByteWriter collects the bytes low
 * byte first, and encodeIco appends directory, header, palette, colour rows and mask rows strictly
 * in file order. No field is patched later, so all sizes are worked out before the first byte is
 * written.
 */
#include "IcoFile.h"

#include <utility>

namespace kelvora::assets {

namespace {

constexpr int kBitsPerPixel = 4;
// Directory header plus one entry. It doubles as the offset of the image data, so a second entry
// would have to change it.
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

class ByteWriter {
 public:
  void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v & 0xffU)); }
  void u16(std::uint32_t v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v);
    u16(v >> 16);
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Rounds a row up to whole 32-bit words. A width of 32 gives 16 bytes at 4 bits a pixel and 4
// bytes at 1 bit.
std::uint32_t paddedRowBytes(int width, int bitsPerPixel) {
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const IndexedPicture& picture) {
  const int w = picture.width;
  const int h = picture.height;
  const std::uint32_t colourRow = paddedRowBytes(w, kBitsPerPixel);
  const std::uint32_t maskRow = paddedRowBytes(w, 1);
  // For 32 x 32 this is (16 + 4) * 32 = 640 bytes, and imageBytes becomes 40 + 64 + 640 = 744.
  const std::uint32_t bitmapBytes = (colourRow + maskRow) * static_cast<std::uint32_t>(h);
  const std::uint32_t imageBytes = kInfoHeaderSize + 4 * kIconColours + bitmapBytes;

  ByteWriter out;
  out.u16(0);  // reserved
  out.u16(1);  // icon
  out.u16(1);  // one image
  out.u8(static_cast<std::uint32_t>(w));
  out.u8(static_cast<std::uint32_t>(h));
  out.u8(kIconColours);
  out.u8(0);   // reserved
  out.u16(1);  // planes
  out.u16(kBitsPerPixel);
  out.u32(imageBytes);
  out.u32(kDirectorySize);

  out.u32(kInfoHeaderSize);
  out.u32(static_cast<std::uint32_t>(w));
  out.u32(static_cast<std::uint32_t>(2 * h));  // the colour bitmap and the mask, stacked
  out.u16(1);
  out.u16(kBitsPerPixel);
  out.u32(0);  // no compression
  out.u32(bitmapBytes);
  out.u32(0);  // no resolution
  out.u32(0);
  out.u32(kIconColours);
  out.u32(0);  // all colours matter

  for (const Rgb8& c : picture.palette) {
    out.u8(c.b);
    out.u8(c.g);
    out.u8(c.r);
    out.u8(0);
  }

  const auto pixel = [&](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
  for (int y = h - 1; y >= 0; --y) {
    for (std::uint32_t byte = 0; byte < colourRow; ++byte) {
      const int x = static_cast<int>(byte) * 2;
      // The left pixel of a pair goes into the high nibble. Positions past the width, from an odd
      // width or row padding, are written as index 0.
      const std::uint32_t high = x < w ? picture.indices[pixel(x, y)] : 0;
      const std::uint32_t low = x + 1 < w ? picture.indices[pixel(x + 1, y)] : 0;
      out.u8(high << 4 | low);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    for (std::uint32_t byte = 0; byte < maskRow; ++byte) {
      std::uint32_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int x = static_cast<int>(byte) * 8 + bit;
        // Padding bits beyond the width are transparent too.
        if (x >= w || picture.transparent[pixel(x, y)]) bits |= 0x80U >> bit;
      }
      out.u8(bits);
    }
  }
  return out.take();
}

}  // namespace kelvora::assets
