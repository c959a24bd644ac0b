#pragma once
// A baseline JPEG encoder for the board picture, so that its format is ours
// to fix: JFIF, 8-bit, three components (Y, Cb, Cr) all at full resolution
// (4:4:4, so no colour bleeds across the edges of the squares), one
// interleaved scan, the quantisation tables of the JPEG standard's annex K
// scaled by the usual quality rule, and the annex's Huffman tables.
//
//   SOI, APP0 "JFIF" 1.01 96 dpi, DQT (2 tables), SOF0, DHT (4 tables), SOS,
//   entropy-coded data, EOI

#include <cstdint>
#include <vector>

#include "Raster.h"

namespace kelvora::assets {

// quality 1..100; the picture's alpha is ignored.
std::vector<std::uint8_t> encodeBaselineJpeg(const Raster& picture, int quality);

}  // namespace kelvora::assets
