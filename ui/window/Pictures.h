#pragma once
// The game's pictures, from the resources compiled into the program (the
// files of assets/), made for a screen's device pixel ratio so that Qt draws
// them pixel for pixel: at 1 the 1x files, at 2 the 2x files, at any other
// ratio the 2x files (the 1x ones below 1) scaled smoothly to the exact
// number of device pixels. The 1x files are the design's JPEG and icons as
// Qt decodes them, in forms Qt reads without an image plugin (board.ppm and
// the pieces' PNG files; tools/gen-assets writes them): 3.8 M instructions
// fewer than decoding those through Qt's plugins. Every picture keeps
// its logical size (board 320 x 320, pieces 32 x 32) and carries the ratio it
// was made for.
//
// The window icon holds every size from 16 to 256 pixels; the 32-pixel one is
// the 16-colour icon of the design, the others its drawn siblings.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace kelvora {

struct Pictures {
  qreal devicePixelRatio = 1.0;  // the ratio the pixmaps were made for
  QPixmap board;                 // 320 x 320 logical pixels
  QPixmap white;                 // 32 x 32 each, transparent outside the disc
  QPixmap black;
  QPixmap whiteSelected;  // with the red corner brackets
  QPixmap blackSelected;
};

// The same pictures decoded, not yet pixmaps: decoding may run on any thread.
struct DecodedPictures {
  qreal devicePixelRatio = 1.0;
  QImage board, white, black, whiteSelected, blackSelected;
};

DecodedPictures DecodePictures(qreal devicePixelRatio);
// On the main thread.
Pictures ToPixmaps(const DecodedPictures& decoded);
Pictures LoadPictures(qreal devicePixelRatio);

QIcon WindowIcon();

}  // namespace kelvora
