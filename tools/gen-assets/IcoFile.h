#pragma once
// Encodes a 16-colour picture as a one-image ICO file:
//
//   ICONDIR        6 bytes   reserved 0, type 1 (icon), 1 image
//   ICONDIRENTRY  16 bytes   width, height, 16 colours, 1 plane, 4 bits, size, offset 22
//   BITMAPINFOHEADER 40 bytes, height doubled (colour bitmap + mask)
//   palette       16 x 4 bytes, blue green red 0
//   colour bitmap 4 bits a pixel, rows bottom to top, each padded to 4 bytes
//   AND mask      1 bit a pixel (1 = transparent), rows bottom to top, padded
//
// All numbers little-endian. Widths and heights up to 255.

#include <cstdint>
#include <vector>

#include "IconPalette.h"

namespace kelvora::assets {

std::vector<std::uint8_t> encodeIco(const IndexedPicture& picture);

}  // namespace kelvora::assets
