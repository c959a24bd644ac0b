#pragma once
// Turns a drawn picture into a 16-colour picture with a 1-bit mask, as an ICO
// file holds it.
//
// A pixel is opaque when at least half of it is covered. Palette index 0 is
// black: transparent pixels carry it under their mask bit, so the picture
// also shows right where the mask is applied by AND and XOR. The other 15
// entries are libimagequant's choice for the opaque pixels, `fixedColours`
// (the selection red) among them unchanged; no dithering, which would only
// speckle a 32-pixel picture.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Raster.h"

namespace kelvora::assets {

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

inline constexpr int kIconColours = 16;

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::array<Rgb8, kIconColours> palette{};
  std::vector<std::uint8_t> indices;  // width * height, rows top to bottom
  std::vector<bool> transparent;      // the mask, same layout
};

// Empty when the quantizer fails.
std::optional<IndexedPicture> toIndexedPicture(const Raster& picture, std::span<const Rgb8> fixedColours);

}  // namespace kelvora::assets
