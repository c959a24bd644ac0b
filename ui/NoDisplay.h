#pragma once
// Starting without a display. When Qt can open no platform (no X11 or Wayland
// display, or QT_QPA_PLATFORM names one that does not exist here), it aborts
// from inside the application object's constructor with advice to reinstall.
// Watched from before that constructor until Opened(), that ends instead with
// one line on standard error saying what to set, and exit status 1.
//
//   NoDisplayWatch watch;
//   QApplication app(argc, argv);
//   watch.Opened();
//
// Qt's own messages of that time are held back meanwhile and passed on at
// Opened(), so a start that works loses none of them.

namespace kelvora {

class NoDisplayWatch {
 public:
  NoDisplayWatch();
  ~NoDisplayWatch();
  NoDisplayWatch(const NoDisplayWatch&) = delete;
  NoDisplayWatch& operator=(const NoDisplayWatch&) = delete;

  void Opened();
};

}  // namespace kelvora
