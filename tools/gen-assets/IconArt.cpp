#include "IconArt.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace kelvora::assets {

namespace {

constexpr int kSamplesPerPixelSide = 8;

// At least one pixel, then an eighth of a quarter: keeps the pieces apart at
// every size without wasting the small ones.
float gapPixels(int size) { return std::max(1.0f, std::round(static_cast<float>(size) / 32.0f)); }

Side sideInQuarter(int column, int row) { return column == row ? Side::White : Side::Black; }

}  // namespace

Raster drawAppIcon(int size) {
  const float quarter = static_cast<float>(size) / 2.0f;
  const float radius = quarter / 2.0f - gapPixels(size) / 2.0f;
  return renderSupersampled(size, size, kSamplesPerPixelSide, [&](float u, float v) {
    const int column = u < quarter ? 0 : 1;
    const int row = v < quarter ? 0 : 1;
    const float cx = quarter * (static_cast<float>(column) + 0.5f);
    const float cy = quarter * (static_cast<float>(row) + 0.5f);
    return shadePiece(sideInQuarter(column, row), (u - cx) / radius, (v - cy) / radius, radius);
  });
}

std::string appIconSvg() {
  // Drawn on a 256 grid: quarters of 128, pieces of radius 60.
  std::ostringstream svg;
  svg << R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="white-face" cx="0.5" cy="0.5" r="0.5" fx="0.32" fy="0.30">
      <stop offset="0" stop-color="#fbfbf9"/>
      <stop offset="0.6" stop-color="#d9d9d6"/>
      <stop offset="1" stop-color="#a9a9a6"/>
    </radialGradient>
    <radialGradient id="black-face" cx="0.5" cy="0.5" r="0.5" fx="0.32" fy="0.30">
      <stop offset="0" stop-color="#6a6a6e"/>
      <stop offset="0.6" stop-color="#36363a"/>
      <stop offset="1" stop-color="#1c1c1e"/>
    </radialGradient>
    <linearGradient id="rim-light" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
      <stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.45"/>
    </linearGradient>
    <linearGradient id="groove" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#000000" stop-opacity="0.40"/>
      <stop offset="0.5" stop-color="#000000" stop-opacity="0.10"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0.55"/>
    </linearGradient>
)";
  for (const char* side : {"white", "black"}) {
    const bool white = side[0] == 'w';
    svg << "    <g id=\"" << side << "-piece\">\n"
        << "      <circle r=\"60\" fill=\"url(#" << side << "-face)\"/>\n"
        << "      <circle r=\"55\" fill=\"none\" stroke=\"url(#rim-light)\" stroke-width=\"8\"/>\n"
        << "      <circle r=\"45\" fill=\"none\" stroke=\"url(#groove)\" stroke-width=\"4\"/>\n"
        << "      <circle r=\"33\" fill=\"none\" stroke=\"url(#groove)\" stroke-width=\"3\"/>\n"
        << "      <circle r=\"18\" fill=\"none\" stroke=\"url(#groove)\" stroke-width=\"3\"/>\n"
        << "      <circle r=\"59.5\" fill=\"none\" stroke=\"" << (white ? "#6e6e6b" : "#0c0c0d")
        << "\" stroke-width=\"2\"/>\n"
        << "    </g>\n";
  }
  svg << "  </defs>\n";
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      svg << "  <use xlink:href=\"#" << (sideInQuarter(column, row) == Side::White ? "white" : "black")
          << "-piece\" x=\"" << 64 + 128 * column << "\" y=\"" << 64 + 128 * row << "\"/>\n";
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace kelvora::assets
