#pragma once
// Sends what the window has drawn to the compositor now, without the event loop.
//
// Under Wayland, Qt commits a repainted window at once, but the requests wait
// in the client's buffer until the event loop flushes the connection; a move
// chain never returns to the event loop, so its hops would reach the screen
// only after the whole chain. Elsewhere (X11, offscreen) there is nothing to do.
// It needs Qt's platform headers at build time; without them it does nothing.

namespace kelvora {

void FlushToCompositor();

}  // namespace kelvora
