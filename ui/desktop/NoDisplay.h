#pragma once
// Starting without a display. When Qt can open no platform (no X11 or Wayland
// display, or QT_QPA_PLATFORM names one that does not exist here), it aborts
// from inside the application object's constructor with advice to reinstall.
// Watched from before that constructor until Opened(), that ends instead with
// one line on standard error saying what to set, and exit status 1. A display
// that does not answer within kAnswerWaitSeconds ends the start the same way
// (an alarm: SIGALRM is the watch's until Opened()).
// Until Shown(), when the window has had its first turn of the event loop, the
// same line also follows Qt's own when Qt's Wayland connection breaks (a socket
// that is no compositor), and the start ends with status 1 as Qt's would.
//
//   NoDisplayWatch watch(settle);
//   QApplication app(argc, argv);
//   watch.Opened();
//   ... window.show(); QTimer::singleShot(0, [&] { watch.Shown(); });
//
// Qt's messages pass on at once and in order, except its reports that a
// platform could not be opened: those wait for the fatal message that the one
// line replaces, and pass on as soon as any other message or Opened() comes.
// Where the environment makes warnings fatal (QT_FATAL_WARNINGS,
// QT_FATAL_CRITICALS), nothing waits, as Qt ends right after such a message.
// `settle` runs before the line is written: it waits for the program's own
// threads that may still write to standard error, whose lines the exit would
// cut short. The alarm's line does not wait.

#include <functional>

namespace kelvora {

// The man page (packaging/kelvora.6.in) gives this time to players.
inline constexpr int kAnswerWaitSeconds = 15;
// How long Qt's Wayland thread is given to report a connection it lost.
inline constexpr int kBrokenWaylandWaitSeconds = 5;

class NoDisplayWatch {
 public:
  explicit NoDisplayWatch(std::function<void()> settle);
  ~NoDisplayWatch();
  NoDisplayWatch(const NoDisplayWatch&) = delete;
  NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;

  void Opened();
  // After Opened(), before the window is made: a Wayland connection that Qt
  // set up without a compositor ends the start as a broken one does.
  void AwaitBrokenWayland();
  void Shown();
};

}  // namespace kelvora
