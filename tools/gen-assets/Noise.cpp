/*
 * Turns whole-number grid points into repeatable heights and blends between them. A sample point
 * is split into its cell and its offset in the cell, the cell's four corners are hashed with the
 * seed, and the faded offsets mix them; the layered version repeats this per octave with another
 * seed. No state is kept, so equal arguments give equal values.
 */
#include "Noise.h"

#include <cmath>

namespace kelvora::assets {

std::uint32_t mixBits(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352dU;
  value ^= value >> 15;
  value *= 0x846ca68bU;
  value ^= value >> 16;
  return value;
}

namespace {

float latticeValue(std::int32_t ix, std::int32_t iy, std::uint32_t seed) {
  const std::uint32_t h =
      mixBits(static_cast<std::uint32_t>(ix) * 0x9e3779b1U ^ mixBits(static_cast<std::uint32_t>(iy) + seed));
  // The low 24 bits over 2^23 run from 0 to just under 2, so a hash of 0x800000 gives exactly 0.
  return static_cast<float>(h & 0xffffffU) / static_cast<float>(0x800000) - 1.0f;
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float valueNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // Floor, not truncation, keeps offsets in 0..1 left of zero: x = -0.3 gives cell -1, offset 0.7.
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  const float tx = fade(x - fx);
  const float ty = fade(y - fy);
  const float top =
      latticeValue(ix, iy, seed) + (latticeValue(ix + 1, iy, seed) - latticeValue(ix, iy, seed)) * tx;
  const float bottom = latticeValue(ix, iy + 1, seed) +
                       (latticeValue(ix + 1, iy + 1, seed) - latticeValue(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0;
  float weight = 1;
  float total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013U);
    total += weight;
    weight *= 0.5f;
    // An odd rotation between octaves hides the lattice's grid.
    const float nx = x * 1.6f + y * 1.2f;
    // The row (1.6, 1.2) has length 2, so the turn also doubles the frequency.
    const float ny = -x * 1.2f + y * 1.6f;
    x = nx + 17.3f;
    y = ny + 5.1f;
  }
  // Three octaves divide by 1.75; octaves must be at least 1.
  return sum / total;
}

}  // namespace kelvora::assets
