/*
 * Draws the four-piece icon twice from the same proportions: as pixels through shadePiece, and as
 * SVG text whose gradients imitate that shading. Both take the radius from pieceRadius and the
 * colour of each quarter from sideInQuarter, so a change there moves both versions together. In
 * the SVG each side is defined once and then placed twice by reference.
 */
#include "IconArt.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace kelvora::assets {

namespace {

constexpr int kSamplesPerPixelSide = 8;
constexpr int kSvgSide = 256;

// Room between a piece and the edge of its quarter: none at the smallest
// sizes, where every pixel counts, then a sixteenth of the quarter.
int marginPixels(int size) { return size / 32; }

// A quarter of the icon is half its size wide, so its half width is size / 4. Size 16 gives 4 - 0
// = 4, size 32 gives 8 - 1 = 7 and size 256 gives 64 - 8 = 56.
float pieceRadius(int size) {
  return static_cast<float>(size) / 4.0f - static_cast<float>(marginPixels(size));
}

Side sideInQuarter(int column, int row) { return column == row ? Side::White : Side::Black; }

const char* sideName(Side side) { return side == Side::White ? "white" : "black"; }

// SVG centres a stroke on its circle, so a ring covers radius - width / 2 to radius + width / 2.
// Callers therefore pass the middle of the band they want filled.
void svgRing(std::ostringstream& svg, float radius, float width, const char* stroke) {
  svg << "      <circle r=\"" << radius << "\" fill=\"none\" stroke=\"" << stroke << "\" stroke-width=\""
      << width << "\"/>\n";
}

// One piece around the origin: the face, then the rings as lit and shaded
// walls (a wall sloping down outwards catches the light at the top left).
void svgPiece(std::ostringstream& svg, Side side, float r) {
  const PieceProfile& p = kPieceProfile;
  const char* outward = "url(#wall-facing-out)";
  const char* inward = "url(#wall-facing-in)";
  svg << "    <g id=\"" << sideName(side) << "-piece\">\n";
  svg << "      <circle r=\"" << r << "\" fill=\"url(#" << sideName(side) << "-face)\"/>\n";
  // The band from edgeRoundFrom to the rim: its middle is the mean of both radii, its width their
  // difference.
  svgRing(svg, r * (1.0f + p.edgeRoundFrom) / 2.0f, r * (1.0f - p.edgeRoundFrom), outward);
  svgRing(svg, r * (p.rimStepFrom + p.rimStepTo) / 2.0f, r * (p.rimStepTo - p.rimStepFrom), inward);
  const float wall = r * p.grooveHalfWidth;
  // Each groove is two touching walls that meet at its centre line. The inner one falls outwards
  // and the outer one rises again, hence the opposite gradients.
  for (float groove : {p.outerGroove, p.innerGroove}) {
    svgRing(svg, r * groove - wall / 2.0f, wall, outward);
    svgRing(svg, r * groove + wall / 2.0f, wall, inward);
  }
  // Drawn last so that it lies over the rings. Radius r - 1 with width 2 ends exactly at r, so the
  // outline doesn't enlarge the piece.
  svgRing(svg, r - 1.0f, 2.0f, side == Side::White ? "#6e6e6b" : "#0c0c0d");
  svg << "    </g>\n";
}

}  // namespace

Raster drawAppIcon(int size) {
  const float quarter = static_cast<float>(size) / 2.0f;
  const float radius = pieceRadius(size);
  // Each sample picks its quarter, then is expressed relative to that piece's centre in units of
  // the radius, so 1 is the rim. At size 32 the centres lie at 8 and 24.
  return renderSupersampled(size, size, kSamplesPerPixelSide, [&](float u, float v) {
    const int column = u < quarter ? 0 : 1;
    const int row = v < quarter ? 0 : 1;
    const float cx = quarter * (static_cast<float>(column) + 0.5f);
    const float cy = quarter * (static_cast<float>(row) + 0.5f);
    return shadePiece(sideInQuarter(column, row), (u - cx) / radius, (v - cy) / radius, radius);
  });
}

std::string appIconSvg() {
  std::ostringstream svg;
  svg.imbue(std::locale::classic());  // decimal points, whatever the user's locale
  svg << R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="white-face" cx="0.5" cy="0.5" r="0.5" fx="0.32" fy="0.30">
      <stop offset="0" stop-color="#f4f4f2"/>
      <stop offset="0.7" stop-color="#cfcfcc"/>
      <stop offset="1" stop-color="#a6a6a3"/>
    </radialGradient>
    <radialGradient id="black-face" cx="0.5" cy="0.5" r="0.5" fx="0.32" fy="0.30">
      <stop offset="0" stop-color="#4e4e52"/>
      <stop offset="0.7" stop-color="#2c2c2f"/>
      <stop offset="1" stop-color="#19191b"/>
    </radialGradient>
    <linearGradient id="wall-facing-out" x1="0.15" y1="0.15" x2="0.85" y2="0.85">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
      <stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.45"/>
    </linearGradient>
    <linearGradient id="wall-facing-in" x1="0.15" y1="0.15" x2="0.85" y2="0.85">
      <stop offset="0" stop-color="#000000" stop-opacity="0.40"/>
      <stop offset="0.5" stop-color="#000000" stop-opacity="0.05"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0.60"/>
    </linearGradient>
)";
  const float radius = pieceRadius(kSvgSide);
  // The pieces are written while the defs element is still open, so they aren't drawn until a use
  // element refers to them.
  svgPiece(svg, Side::White, radius);
  svgPiece(svg, Side::Black, radius);
  svg << "  </defs>\n";
  const int quarter = kSvgSide / 2;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      // The pieces are drawn around the origin, so x and y are the quarter centres, 64 and 192.
      svg << "  <use xlink:href=\"#" << sideName(sideInQuarter(column, row)) << "-piece\" x=\""
          << quarter / 2 + quarter * column << "\" y=\"" << quarter / 2 + quarter * row << "\"/>\n";
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace kelvora::assets
