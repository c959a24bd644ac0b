#pragma once
// The program's icon: four pieces in a 2 x 2 square on a transparent ground,
// White at the top left and bottom right, Black at the top right and bottom
// left. Each piece is centred in its quarter with a margin of whole pixels,
// so its outline falls on the pixel grid at every size.

#include <string>

#include "PieceArt.h"
#include "Raster.h"

namespace kelvora::assets {

Raster drawAppIcon(int size);

// The same design as an SVG document on a 256 x 256 canvas, for the scalable icon.
std::string appIconSvg();

}  // namespace kelvora::assets
