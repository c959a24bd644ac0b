#pragma once
// The program's icon: four pieces in a 2 x 2 square on a transparent ground,
// White at the top left and bottom right, Black at the top right and bottom
// left. Each piece sits in its quarter with a gap of gapPixels(size) between
// neighbours and half that gap to the border.

#include <string>

#include "PieceArt.h"
#include "Raster.h"

namespace kelvora::assets {

Raster drawAppIcon(int size);

// The same design as an SVG document, for the scalable icon.
std::string appIconSvg();

}  // namespace kelvora::assets
