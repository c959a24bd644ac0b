#pragma once
// A picture in floating point while it is being drawn: straight (not
// premultiplied) RGBA, each channel 0..1, rows top to bottom, pixels left to
// right. Everything is drawn analytically into a Raster and only converted to
// 8-bit files at the end, so every output is a pure function of its size.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kelvora::assets {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, index y * width + x

  Raster(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Renders shade(u, v) (pixel coordinates, y down) on a grid x grid of sample
// points per pixel. Colours are averaged weighted by their alpha, so an edge
// pixel keeps the colour of what covers it and carries the coverage as alpha.
template <class Shade>
Raster renderSupersampled(int width, int height, int grid, Shade shade) {
  Raster out(width, height);
  const float step = 1.0f / static_cast<float>(grid);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          const Rgba c = shade(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      Rgba& p = out.at(x, y);
      if (a > 0) p = {r / a, g / a, b / a, a / static_cast<float>(grid * grid)};
    }
  }
  return out;
}

// 0 below edge0, 1 above edge1, a smooth S-curve between.
inline float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

inline std::uint8_t toByte(float channel) {
  const float scaled = channel * 255.0f + 0.5f;
  if (scaled <= 0) return 0;
  if (scaled >= 255) return 255;
  return static_cast<std::uint8_t>(scaled);
}

}  // namespace kelvora::assets
