#include <QApplication>
#include <QTimer>

#include "ui/desktop/Identity.h"
#include "ui/desktop/NoDisplay.h"
#include "ui/desktop/StandardStreams.h"
#include "ui/window/frmMain.h"
#ifdef KELVORA_FIRST_PAINT_PROBE
#include "ui/desktop/FirstPaintProbe.h"
#endif

int main(int argc, char* argv[]) {
  kelvora::OpenClosedStandardStreams();
  kelvora::NoDisplayWatch noDisplay;  // one clear line and exit status 1, not Qt's abort or silence
  QApplication app(argc, argv);
  noDisplay.Opened();
  kelvora::identity::SetApplicationIdentity();
  kelvora::frmMain window;
#ifdef KELVORA_FIRST_PAINT_PROBE
  kelvora::FirstPaintProbe::InstallIfAsked(window);
#endif
  window.show();
  QTimer::singleShot(0, [&noDisplay] { noDisplay.Shown(); });
  return QApplication::exec();
}
