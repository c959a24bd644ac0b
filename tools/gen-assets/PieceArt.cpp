/*
 * Shades a disc from a radial height profile and draws marks over finished pictures. Drawing a
 * piece maps each sample point to disc radii, finds the slope of the profile there, tilts a normal
 * by it and lights that normal with the side's material. The averaging of samples then gives the
 * rim its soft alpha. The profile depends on the radius in pixels as well, so the same point can
 * shade differently at two sizes.
 */
#include "PieceArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelvora::assets {

namespace {

constexpr int kSamplesPerPixelSide = 8;

// Heights of the profile, in disc radii.
constexpr float kDomeHeight = 0.08f;
constexpr float kRimStepHeight = 0.05f;
constexpr float kEdgeRoundDepth = 0.14f;
constexpr float kGrooveDepth = 0.035f;

// Below these radii (in pixels) a feature would be thinner than a pixel.
constexpr float kRimStepMinPixels = 5.0f;
constexpr float kOuterGrooveMinPixels = 7.0f;
constexpr float kInnerGrooveMinPixels = 11.0f;

struct Material {
  float r, g, b;
  float specular;
  float shininess;
  float outline;  // how much the outermost pixel darkens: a crisp edge on any ground
};

constexpr Material kWhiteMaterial{0.90f, 0.90f, 0.885f, 0.22f, 24.0f, 0.42f};
constexpr Material kBlackMaterial{0.20f, 0.20f, 0.215f, 0.42f, 14.0f, 0.28f};

constexpr float kAmbient = 0.36f;
constexpr float kDiffuse = 0.74f;
constexpr float kBroadLight = 0.10f;  // extra brightness towards the top left across the whole disc

struct Vec3 {
  float x, y, z;
};

Vec3 normalized(Vec3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / length, v.y / length, v.z / length};
}

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const Vec3 kLight = normalized({-1.0f, -1.0f, 1.25f});
// Halfway between the light and a viewer straight above at (0, 0, 1); highlights peak where the
// normal points this way.
const Vec3 kHalfway = normalized({kLight.x, kLight.y, kLight.z + 1.0f});

// A raised cosine: 1 at the centre, 0.5 at half of halfWidth and 0 from halfWidth on, so the
// groove meets the face without a crease.
float groove(float r, float centre, float halfWidth) {
  const float d = std::fabs(r - centre) / halfWidth;
  return d >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(d * std::numbers::pi_v<float>);
}

float height(float r, float radiusPixels) {
  float h = kDomeHeight * (1.0f - r * r);
  const PieceProfile& p = kPieceProfile;
  if (radiusPixels >= kRimStepMinPixels) h += kRimStepHeight * smoothstep(p.rimStepFrom, p.rimStepTo, r);
  if (r > p.edgeRoundFrom) {
    // The drop follows a quarter circle: none at s = 0, the full 0.14 at the rim. The cap at 1
    // keeps rounding from putting a negative number under the root.
    const float s = std::min(1.0f, (r - p.edgeRoundFrom) / (1.0f - p.edgeRoundFrom));
    h -= kEdgeRoundDepth * (1.0f - std::sqrt(1.0f - s * s));
  }
  // A groove is at least about one pixel wide.
  const float halfWidth = std::max(p.grooveHalfWidth, 0.8f / radiusPixels);
  // At radius 16 the half width is 0.8 / 16 = 0.05 rather than 0.045; at radius 32 the profile's
  // own 0.045 wins.
  if (radiusPixels >= kOuterGrooveMinPixels) h -= kGrooveDepth * groove(r, p.outerGroove, halfWidth);
  if (radiusPixels >= kInnerGrooveMinPixels) h -= kGrooveDepth * groove(r, p.innerGroove, halfWidth);
  return h;
}

}  // namespace

Rgba shadePiece(Side side, float x, float y, float radiusPixels) {
  const float r = std::sqrt(x * x + y * y);
  if (r >= 1.0f) return {};
  const Material& m = side == Side::White ? kWhiteMaterial : kBlackMaterial;

  constexpr float kStep = 1e-3f;
  // A difference over both sides of r, one-sided at the centre and the rim, where r is held in
  // 0..1. The quarter circle turns vertical at the rim, so the clamp bounds the slope there.
  const float slope = std::clamp(
      (height(std::min(r + kStep, 1.0f), radiusPixels) - height(std::max(r - kStep, 0.0f), radiusPixels)) /
          (std::min(r + kStep, 1.0f) - std::max(r - kStep, 0.0f)),
      -12.0f, 12.0f);
  const float ux = r > 0 ? x / r : 0.0f;
  const float uy = r > 0 ? y / r : 0.0f;
  const Vec3 normal = normalized({-slope * ux, -slope * uy, 1.0f});

  const float diffuse = std::max(0.0f, dot(normal, kLight));
  const float specular = m.specular * std::pow(std::max(0.0f, dot(normal, kHalfway)), m.shininess);
  // Runs from 1.1 at the top left rim, where x + y is -1.414, to 0.9 at the bottom right.
  const float broad = 1.0f - kBroadLight * (x + y) / std::numbers::sqrt2_v<float>;
  // At radius 16 the darkening starts at 1 - 1.4 / 16 = 0.9125, and white nears 0.58 of its light
  // at the rim. radiusPixels must be above 0.
  const float outline = 1.0f - m.outline * smoothstep(1.0f - 1.4f / radiusPixels, 1.0f, r);
  const float light = (kAmbient + kDiffuse * diffuse) * broad * outline;
  const float shine = specular * outline;
  return {std::clamp(m.r * light + shine, 0.0f, 1.0f), std::clamp(m.g * light + shine, 0.0f, 1.0f),
          std::clamp(m.b * light + shine, 0.0f, 1.0f), 1.0f};
}

Raster drawPiece(Side side, int size) {
  const float radius = static_cast<float>(size) / 2.0f;
  return renderSupersampled(size, size, kSamplesPerPixelSide, [&](float u, float v) {
    return shadePiece(side, (u - radius) / radius, (v - radius) / radius, radius);
  });
}

// Each pair and its swap draw the two arms of one L, mirrored into the other corners. Neither arm
// nor thickness may exceed the picture's width or height, as at() checks no bounds.
void drawCornerBrackets(Raster& picture, int arm, int thickness) {
  const int w = picture.width;
  const int h = picture.height;
  for (int along = 0; along < arm; ++along) {
    for (int across = 0; across < thickness; ++across) {
      for (auto [x, y] : {std::pair{along, across}, std::pair{across, along}}) {
        picture.at(x, y) = kBracketColour;
        picture.at(w - 1 - x, y) = kBracketColour;
        picture.at(x, h - 1 - y) = kBracketColour;
        picture.at(w - 1 - x, h - 1 - y) = kBracketColour;
      }
    }
  }
}

}  // namespace kelvora::assets
