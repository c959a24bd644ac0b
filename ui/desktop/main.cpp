#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QTimer>
#include <future>

#include "ui/desktop/Identity.h"
#include "ui/desktop/NoDisplay.h"
#include "ui/desktop/StandardStreams.h"
#include "ui/window/frmMain.h"
#ifdef KELVORA_FIRST_PAINT_PROBE
#include "ui/desktop/FirstPaintProbe.h"
#endif

int main(int argc, char* argv[]) {
  kelvora::OpenClosedStandardStreams();
  // Fontconfig's configuration, the larger part of any first text, loads
  // while Qt connects to the display (up to 2 ms sooner a first paint); Qt's
  // font database then finds it loaded. Waited for before anything asks for
  // a font, and before the no-display line, so that fontconfig's own
  // complaints come out whole and first.
  const std::shared_future<void> fontConfiguration = std::async(std::launch::async, [] { FcInit(); }).share();
  kelvora::NoDisplayWatch noDisplay([&fontConfiguration] { fontConfiguration.wait(); });
  QApplication app(argc, argv);
  noDisplay.Opened();
  noDisplay.AwaitBrokenWayland();
  fontConfiguration.wait();
  kelvora::identity::SetApplicationIdentity();
  kelvora::frmMain window;
#ifdef KELVORA_FIRST_PAINT_PROBE
  kelvora::FirstPaintProbe::InstallIfAsked(window);
#endif
  window.show();
  QTimer::singleShot(0, [&noDisplay] { noDisplay.Shown(); });
  return QApplication::exec();
}
