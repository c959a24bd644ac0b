#pragma once
// Deterministic smooth noise for the board's texture: lattice values from an
// integer hash (no library random source, so the pictures never change with
// the platform), blended with a quintic fade. Values lie in -1..1.

#include <cstdint>

namespace kelvora::assets {

float valueNoise(float x, float y, std::uint32_t seed);

// Sum of `octaves` layers of valueNoise, each twice the frequency and half the
// weight of the one before, scaled back to -1..1.
float fractalNoise(float x, float y, int octaves, std::uint32_t seed);

// A well-mixed 32-bit hash, also used to give each board square its own
// texture offset.
std::uint32_t mixBits(std::uint32_t value);

}  // namespace kelvora::assets
