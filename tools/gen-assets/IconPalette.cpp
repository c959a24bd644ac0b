#include "IconPalette.h"

#include <algorithm>
#include <limits>

namespace kelvora::assets {

namespace {

constexpr int kKMeansRounds = 60;

struct Colour {
  float r, g, b;
};

float luminance(const Colour& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Distances weigh green most, as the eye does.
float distance(const Colour& a, const Colour& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 0.30f * dr * dr + 0.59f * dg * dg + 0.11f * db * db;
}

Colour toColour(const Rgb8& c) {
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

Rgb8 toRgb8(const Colour& c) { return {toByte(c.r / 255.0f), toByte(c.g / 255.0f), toByte(c.b / 255.0f)}; }

std::size_t nearest(const std::vector<Colour>& palette, const Colour& c) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const float d = distance(palette[i], c);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Colours for the free entries, by k-means started from brightness quantiles.
std::vector<Colour> chooseColours(std::vector<Colour> samples, std::size_t count) {
  std::vector<Colour> centres;
  if (samples.empty() || count == 0) return centres;
  std::stable_sort(samples.begin(), samples.end(),
                   [](const Colour& a, const Colour& b) { return luminance(a) < luminance(b); });
  for (std::size_t i = 0; i < count; ++i)
    centres.push_back(samples[(2 * i + 1) * samples.size() / (2 * count)]);
  for (int round = 0; round < kKMeansRounds; ++round) {
    std::vector<Colour> sums(count, Colour{0, 0, 0});
    std::vector<int> members(count, 0);
    for (const Colour& s : samples) {
      const std::size_t k = nearest(centres, s);
      sums[k].r += s.r;
      sums[k].g += s.g;
      sums[k].b += s.b;
      ++members[k];
    }
    for (std::size_t k = 0; k < count; ++k) {
      if (members[k] == 0) continue;  // an empty cluster keeps its place
      const auto n = static_cast<float>(members[k]);
      centres[k] = {sums[k].r / n, sums[k].g / n, sums[k].b / n};
    }
  }
  std::stable_sort(centres.begin(), centres.end(),
                   [](const Colour& a, const Colour& b) { return luminance(a) < luminance(b); });
  return centres;
}

}  // namespace

IndexedPicture toIndexedPicture(const Raster& picture, std::span<const Rgb8> fixedColours) {
  IndexedPicture out;
  out.width = picture.width;
  out.height = picture.height;
  out.indices.assign(picture.pixels.size(), 0);
  out.transparent.assign(picture.pixels.size(), true);

  std::vector<Colour> palette{Colour{0, 0, 0}};
  for (const Rgb8& c : fixedColours) palette.push_back(toColour(c));

  std::vector<Colour> samples;
  std::vector<Colour> pixelColours(picture.pixels.size());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgba& p = picture.pixels[i];
    pixelColours[i] = {p.r * 255.0f, p.g * 255.0f, p.b * 255.0f};
    if (p.a < 0.5f) continue;
    out.transparent[i] = false;
    const Rgb8 exact = toRgb8(pixelColours[i]);
    if (std::find(fixedColours.begin(), fixedColours.end(), exact) == fixedColours.end())
      samples.push_back(pixelColours[i]);
  }
  for (const Colour& c : chooseColours(samples, kIconColours - palette.size())) palette.push_back(c);

  for (std::size_t i = 0; i < palette.size(); ++i) out.palette[i] = toRgb8(palette[i]);
  std::vector<Colour> rounded;
  for (const Rgb8& c : out.palette) rounded.push_back(toColour(c));
  rounded.resize(palette.size());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    if (!out.transparent[i]) out.indices[i] = static_cast<std::uint8_t>(nearest(rounded, pixelColours[i]));
  return out;
}

}  // namespace kelvora::assets
