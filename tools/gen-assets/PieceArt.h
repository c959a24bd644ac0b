#pragma once
// A piece seen from above: a disc with a rounded outer rim, a raised ring
// inside the rim and concentric grooves on its face, lit from the top left
// (the same light as the board). The shape is a height field over the disc,
// shaded from its normals, so rings catch the light on one side and fall into
// shadow on the other.
//
// Disc coordinates are in radii from the centre, x right, y down. Detail
// follows the size in pixels: grooves thinner than a pixel are left out so
// that small pictures stay crisp.

#include "Raster.h"

namespace kelvora::assets {

enum class Side { White, Black };

// Where the profile's features lie, in disc radii (the scalable icon draws
// the same rings).
struct PieceProfile {
  float rimStepFrom, rimStepTo;  // the raised ring inside the rim rises between these
  float edgeRoundFrom;           // the outer edge rounds off from here to the rim
  float outerGroove, innerGroove;
  float grooveHalfWidth;  // at large sizes; never less than about a pixel
};

inline constexpr PieceProfile kPieceProfile{0.70f, 0.78f, 0.86f, 0.55f, 0.30f, 0.045f};

// The colour at disc point (x, y); alpha 1 inside the disc, 0 outside.
Rgba shadePiece(Side side, float x, float y, float radiusPixels);

// A disc filling a size x size picture, on a transparent ground.
Raster drawPiece(Side side, int size);

// The selection mark: an L-shaped bracket in each corner of the picture,
// each arm `arm` pixels long and `thickness` pixels thick.
void drawCornerBrackets(Raster& picture, int arm, int thickness);

inline constexpr Rgba kBracketColour{0xE0 / 255.0f, 0x1C / 255.0f, 0x1C / 255.0f, 1.0f};

}  // namespace kelvora::assets
