#pragma once
// The one factory of the window's accessible interfaces, installed before the
// first widget is built (Qt keeps the interface it finds first for an object):
//   - the window is a window (a plain top-level widget passes for a mere part
//     of one); its children are its controls without the piece images, which
//     would only repeat what the cells say, and then the status bar of the news
//     (ui/access/Announcer.h);
//   - the coordinate strips, drawn on frames, are labels, as in the design;
//   - the board picture is its table of cells (ui/access/BoardAccessible.h);
//   - every other widget keeps the interface Qt makes for it, reported where
//     it is drawn on the screen (ui/access/ScreenPlacedAccessible.h).

namespace kelvora {

void InstallAccessibleFactory();

}  // namespace kelvora
