#include "BoardArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace kelvora::assets {

namespace {

constexpr int kSamplesPerPixelSide = 3;
constexpr int kCalibrationSide = 320;
constexpr int kCalibrationRounds = 4;
constexpr std::uint32_t kMarbleSeed = 0x6b656c31U;
constexpr std::uint32_t kWoodSeed = 0x6b656c32U;
// Width of the soft bevel along each square's edges, in squares (1.2 pixels
// at the window's size).
constexpr float kBevelWidth = 0.03f;
constexpr float kBevelStrength = 0.035f;

// The shading is linear in this diagonal coordinate: 0 at the top left
// corner of the board, 1 at the bottom right.
float diagonal(float u, float v) { return (u + v) / (2.0f * kBoardSquares); }

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The untextured colours at the top-left and bottom-right anchors of each
// kind of square; calibrated so that the textured centres hit the targets.
struct Anchors {
  Rgb lightNear = kA8Colour, lightFar = kH1Colour;
  Rgb darkNear = kB8Colour, darkFar = kG1Colour;
};

float squareCentreDiagonal(Square s) {
  return diagonal(static_cast<float>(s.file) - 0.5f, static_cast<float>(kBoardSquares - s.rank) + 0.5f);
}

Rgb litColour(const Anchors& anchors, bool dark, float u, float v) {
  const float t = diagonal(u, v);
  if (dark) {
    const float t0 = squareCentreDiagonal(kAnchorSquares[2].square);
    const float t1 = squareCentreDiagonal(kAnchorSquares[3].square);
    return mix(anchors.darkNear, anchors.darkFar, (t - t0) / (t1 - t0));
  }
  const float t0 = squareCentreDiagonal(kAnchorSquares[0].square);
  const float t1 = squareCentreDiagonal(kAnchorSquares[1].square);
  return mix(anchors.lightNear, anchors.lightFar, (t - t0) / (t1 - t0));
}

struct Offset {
  float u, v;
};

// Each square is cut from a different part of the slab.
Offset squareOffset(int file, int rank, std::uint32_t seed) {
  const std::uint32_t h = mixBits(static_cast<std::uint32_t>(file * 8 + rank) ^ seed);
  return {static_cast<float>(h & 0xffffU) / 655.36f, static_cast<float>(h >> 16) / 655.36f};
}

// Cream marble: soft clouds and a few faint veins that flow diagonally, come
// and go. A vein is a crest of a turbulent sine across the slab.
Rgb marble(Rgb base, float u, float v, Offset offset) {
  const float x = u + offset.u;
  const float y = v + offset.v;
  const float turbulence = fractalNoise(x * 0.9f, y * 0.9f, 5, kMarbleSeed);
  const float cloud = fractalNoise(x * 2.0f + turbulence, y * 2.0f, 5, kMarbleSeed + 1);
  const float phase = (x * 0.75f - y * 0.55f) * 1.1f + turbulence * 1.6f;
  const float crest = std::sin(phase * std::numbers::pi_v<float>);
  const float presence = smoothstep(-0.45f, 0.35f, fractalNoise(x * 0.6f, y * 0.6f, 3, kMarbleSeed + 2));
  const float vein = presence * std::exp(-(crest * crest) / (0.09f * 0.09f));
  const float halo = presence * std::exp(-(crest * crest) / (0.35f * 0.35f));
  const float speckle = fractalNoise(x * 15.0f, y * 15.0f, 2, kMarbleSeed + 3);
  const float shade = 1.0f + 0.045f * cloud + 0.008f * speckle - 0.075f * vein - 0.025f * halo;
  // Veins take a little more from blue than from red: they read warm, not grey.
  return {base.r * (shade + 0.02f * vein), base.g * shade, base.b * (shade - 0.06f * vein - 0.01f * cloud)};
}

// Brown wood: growth rings across the plank, fine fibres along it. Planks
// alternate between running across and along the board, like a parquet.
Rgb wood(Rgb base, float u, float v, int file, int rank, Offset offset) {
  const bool along = ((file - rank) / 2) % 2 == 0;
  const float s = (along ? u : v) + offset.u;  // along the grain
  const float w = (along ? v : u) + offset.v;  // across the grain
  const float bend = fractalNoise(s * 0.55f, w * 1.6f, 4, kWoodSeed) * 1.4f + 0.25f * std::sin(s * 1.9f);
  const float rings = w * 5.5f + bend;
  const float latewood = std::pow(0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * rings), 5.0f);
  const float fibre = fractalNoise(s * 2.5f, (w + 0.04f * bend) * 55.0f, 2, kWoodSeed + 1);
  const float pores = fractalNoise(s * 6.0f, w * 90.0f, 2, kWoodSeed + 3);
  const float patch = fractalNoise(s * 2.0f, w * 2.0f, 3, kWoodSeed + 2);
  const float shade = 1.0f - 0.13f * latewood + 0.045f * fibre + 0.02f * pores + 0.035f * patch;
  return {base.r * shade, base.g * shade, base.b * (shade - 0.04f * latewood)};
}

// Brighter along the top and left edge of a square, darker along the bottom
// and right: a hint of relief from the same top-left light.
float bevel(float fu, float fv) {
  const float lit = (1.0f - smoothstep(0.0f, kBevelWidth, fu)) + (1.0f - smoothstep(0.0f, kBevelWidth, fv));
  const float shaded = smoothstep(1.0f - kBevelWidth, 1.0f, fu) + smoothstep(1.0f - kBevelWidth, 1.0f, fv);
  return 1.0f + kBevelStrength * std::clamp(lit - shaded * 1.3f, -1.0f, 1.0f);
}

// The board at board units u (left to right) and v (top to bottom), 0..8.
Rgb boardColour(const Anchors& anchors, float u, float v) {
  const int column = std::clamp(static_cast<int>(u), 0, kBoardSquares - 1);
  const int row = std::clamp(static_cast<int>(v), 0, kBoardSquares - 1);
  const int file = column + 1;
  const int rank = kBoardSquares - row;
  const bool dark = (file + rank) % 2 == 0;
  const Rgb base = litColour(anchors, dark, u, v);
  const Offset offset = squareOffset(file, rank, dark ? kWoodSeed : kMarbleSeed);
  Rgb c = dark ? wood(base, u, v, file, rank, offset) : marble(base, u, v, offset);
  const float relief = bevel(u - static_cast<float>(column), v - static_cast<float>(row));
  return {c.r * relief, c.g * relief, c.b * relief};
}

Raster render(const Anchors& anchors, int sidePixels) {
  const float scale = static_cast<float>(kBoardSquares) / static_cast<float>(sidePixels);
  return renderSupersampled(sidePixels, sidePixels, kSamplesPerPixelSide, [&](float x, float y) {
    const Rgb c = boardColour(anchors, x * scale, y * scale);
    return Rgba{std::clamp(c.r / 255.0f, 0.0f, 1.0f), std::clamp(c.g / 255.0f, 0.0f, 1.0f),
                std::clamp(c.b / 255.0f, 0.0f, 1.0f), 1.0f};
  });
}

Rgb plus(Rgb a, Rgb b, float k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }
Rgb minus(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }

// The texture darkens on average and the brightest square clips at white, so
// nudge the untextured anchors until the drawn centres average the targets.
Anchors calibratedAnchors() {
  Anchors anchors;
  for (int round = 0; round < kCalibrationRounds; ++round) {
    const Raster board = render(anchors, kCalibrationSide);
    Rgb* anchorOf[] = {&anchors.lightNear, &anchors.lightFar, &anchors.darkNear, &anchors.darkFar};
    for (std::size_t i = 0; i < kAnchorSquares.size(); ++i) {
      const Rgb error = minus(kAnchorSquares[i].target, squareCentreAverage(board, kAnchorSquares[i].square));
      *anchorOf[i] = plus(*anchorOf[i], error, 1.0f);
    }
  }
  return anchors;
}

}  // namespace

Raster drawBoard(int sidePixels) {
  static const Anchors anchors = calibratedAnchors();
  return render(anchors, sidePixels);
}

Rgb squareCentreAverage(const Raster& board, Square square) {
  const int cell = board.width / kBoardSquares;
  const int left = (square.file - 1) * cell + cell / 4;
  const int top = (kBoardSquares - square.rank) * cell + cell / 4;
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (int y = top; y < top + cell / 2; ++y) {
    for (int x = left; x < left + cell / 2; ++x) {
      const Rgba& p = board.at(x, y);
      r += toByte(p.r);
      g += toByte(p.g);
      b += toByte(p.b);
      ++count;
    }
  }
  return {static_cast<float>(r / count), static_cast<float>(g / count), static_cast<float>(b / count)};
}

}  // namespace kelvora::assets
