#include "IconPalette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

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

struct Sample {
  Colour colour;
  float weight;
};

// Identical colours merge into one sample weighing the square root of their
// count: the large flat face still pulls entries to itself, but the few
// pixels of a highlight or an outline get colours of their own.
std::vector<Sample> weightedSamples(const std::vector<Colour>& colours) {
  std::map<std::array<std::uint8_t, 3>, int> counts;
  for (const Colour& c : colours) {
    const Rgb8 b = toRgb8(c);
    ++counts[{b.r, b.g, b.b}];
  }
  std::vector<Sample> samples;
  for (const auto& [rgb, count] : counts)
    samples.push_back({toColour({rgb[0], rgb[1], rgb[2]}), std::sqrt(static_cast<float>(count))});
  return samples;
}

// Colours for the free entries, by weighted k-means started from brightness
// quantiles.
std::vector<Colour> chooseColours(std::vector<Sample> samples, std::size_t count) {
  std::vector<Colour> centres;
  if (samples.empty() || count == 0) return centres;
  std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) {
    return luminance(a.colour) < luminance(b.colour);
  });
  float total = 0;
  for (const Sample& s : samples) total += s.weight;
  float below = 0;
  for (const Sample& s : samples) {
    // The sample that straddles the next quantile starts the next centre.
    while (centres.size() < count &&
           below + s.weight > total * (2.0f * static_cast<float>(centres.size()) + 1.0f) /
                                  (2.0f * static_cast<float>(count)))
      centres.push_back(s.colour);
    below += s.weight;
  }
  while (centres.size() < count) centres.push_back(samples.back().colour);
  for (int round = 0; round < kKMeansRounds; ++round) {
    std::vector<Colour> sums(count, Colour{0, 0, 0});
    std::vector<float> weights(count, 0);
    for (const Sample& s : samples) {
      const std::size_t k = nearest(centres, s.colour);
      sums[k].r += s.colour.r * s.weight;
      sums[k].g += s.colour.g * s.weight;
      sums[k].b += s.colour.b * s.weight;
      weights[k] += s.weight;
    }
    for (std::size_t k = 0; k < count; ++k) {
      if (weights[k] == 0) continue;  // an empty cluster keeps its place
      centres[k] = {sums[k].r / weights[k], sums[k].g / weights[k], sums[k].b / weights[k]};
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
  for (const Colour& c : chooseColours(weightedSamples(samples), kIconColours - palette.size()))
    palette.push_back(c);

  for (std::size_t i = 0; i < palette.size(); ++i) out.palette[i] = toRgb8(palette[i]);
  std::vector<Colour> rounded;
  for (const Rgb8& c : out.palette) rounded.push_back(toColour(c));
  rounded.resize(palette.size());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    if (!out.transparent[i]) out.indices[i] = static_cast<std::uint8_t>(nearest(rounded, pixelColours[i]));
  return out;
}

}  // namespace kelvora::assets
