#pragma once
// The board picture: 8 x 8 squares, a1 (bottom left) dark. Light squares are a
// cream marble, dark squares brown wood planks, and the light falls from the
// top left, so both kinds darken towards the bottom right. The four anchor
// colours below are what the centres of a8, h1 (light) and b8, g1 (dark) show;
// the shading between them is linear along the board's diagonal.
//
// The texture is defined in board units (one square = 1), so drawBoard(320)
// and drawBoard(640) are the same drawing at two resolutions.

#include <array>

#include "Raster.h"

namespace kelvora::assets {

struct Rgb {
  float r, g, b;  // 0..255
};

inline constexpr Rgb kA8Colour{0xFE, 0xFE, 0xF0};
inline constexpr Rgb kH1Colour{0x94, 0x80, 0x59};
inline constexpr Rgb kB8Colour{0xBC, 0x86, 0x40};
inline constexpr Rgb kG1Colour{0x57, 0x37, 0x06};

inline constexpr int kBoardSquares = 8;

// A square by file and rank, both 1..8, as on the board.
struct Square {
  int file, rank;
};

struct AnchorSquare {
  const char* name;
  Square square;
  Rgb target;
};

inline constexpr std::array<AnchorSquare, 4> kAnchorSquares{{
    {"a8", {1, 8}, kA8Colour},
    {"h1", {8, 1}, kH1Colour},
    {"b8", {2, 8}, kB8Colour},
    {"g1", {7, 1}, kG1Colour},
}};

// Fully opaque, sidePixels x sidePixels.
Raster drawBoard(int sidePixels);

// Mean colour (0..255) of the middle half of a square, the region the anchor
// colours describe.
Rgb squareCentreAverage(const Raster& board, Square square);

}  // namespace kelvora::assets
