#pragma once
// The font configuration loaded on a thread of its own while Qt connects to
// the display. Loading it (fontconfig reads its XML files and font caches) is
// the larger part of what any Qt window pays for its first text, and Qt would
// only begin it once its platform stands; the connection, its round trips to
// the display and the platform plugins take about as long. Qt's font database
// then finds it loaded: fontconfig loads its configuration once per process,
// whichever thread asks first, and reads the same environment
// (FONTCONFIG_FILE and the user's own files) either way.
//
//   EarlyFontConfiguration fonts;   // first thing in main()
//   QApplication app(argc, argv);
//   fonts.Wait();                   // before anything asks for a font
//
// Wait() keeps the two loads from overlapping, which would do the work twice.

#include <thread>

namespace kelvora {

class EarlyFontConfiguration {
 public:
  EarlyFontConfiguration();
  ~EarlyFontConfiguration();  // waits, if Wait() has not
  EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
  EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;

  void Wait();

 private:
  std::thread loading_;
};

}  // namespace kelvora
