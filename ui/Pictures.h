#pragma once
// The game's pictures, from the resources compiled into the program (the
// files of assets/). On screens with more than one device pixel per logical
// pixel the double-size variants are used, marked with a device pixel ratio
// of 2, so that the board and the pieces keep their logical size and stay sharp.

#include <QIcon>
#include <QPixmap>

namespace kelvora {

struct Pictures {
  QPixmap board;  // 320 x 320 logical pixels
  QPixmap white;  // 32 x 32 each, transparent outside the disc
  QPixmap black;
  QPixmap whiteSelected;  // with the red corner brackets
  QPixmap blackSelected;
  QIcon icon;  // the window icon
};

Pictures LoadPictures(qreal devicePixelRatio);

}  // namespace kelvora
