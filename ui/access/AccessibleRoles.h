#pragma once
// The roles Qt would guess wrong for two of the window's widgets: the window
// itself is a window (a plain top-level widget passes for a mere part of one),
// and the coordinate strips, drawn on frames, are labels, as in the design.
// The window's children are its controls without the piece images, which
// would only repeat what the cells say, and then the status bar of the news
// (ui/access/Announcer.h).
// Installed before the first widget is built: Qt keeps the interface it finds
// first for an object.

namespace kelvora {

void InstallAccessibleRoles();

}  // namespace kelvora
