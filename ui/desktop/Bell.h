#pragma once
// The beep of a refusal, heard on every desktop. Under X11 it is the X
// server's bell (QApplication::beep). Under Wayland Qt has nothing to call
// for a bell, so the beep plays the desktop's alert sound, as desktop
// toolkits do: the freedesktop sound theme's "bell" event, through
// libcanberra and the sound server. Elsewhere (the offscreen platform of the
// tests) it is Qt's beep, which does nothing.
//
// A beep never waits: the game's move chain does not return to the event
// loop, so the sound is played on a thread of its own, which loads
// libcanberra at the first beep (the start loads nothing of it). With no
// sound server, or no libcanberra, nothing is heard and nothing fails.

#include <QString>

namespace kelvora {

// Where the desktop's alert sound is played from.
class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual void PlayAlert() = 0;  // returns at once
};

enum class BellKind { SystemBell, AlertSound };

// Which bell a Qt platform plugin has.
BellKind BellFor(const QString& platformName);

// One beep, as the platform has it.
void RingBell();

// The port RingBell plays the alert sound through, libcanberra's unless
// replaced (tests); returns the one it replaces.
SoundPort* ReplaceSoundPort(SoundPort* port);

}  // namespace kelvora
