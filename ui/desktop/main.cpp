#include <QApplication>
#include <QTimer>

#include "ui/desktop/EarlyFontConfiguration.h"
#include "ui/desktop/FirstPaintProbe.h"
#include "ui/desktop/Identity.h"
#include "ui/desktop/NoDisplay.h"
#include "ui/window/frmMain.h"

int main(int argc, char* argv[]) {
  kelvora::EarlyFontConfiguration fonts;  // loads while Qt connects to the display
  kelvora::NoDisplayWatch noDisplay;      // one clear line and exit status 1, not Qt's abort or silence
  QApplication app(argc, argv);
  noDisplay.Opened();
  fonts.Wait();
  kelvora::identity::SetApplicationIdentity();
  kelvora::frmMain window;
  kelvora::FirstPaintProbe::InstallIfAsked(window);
  window.show();
  QTimer::singleShot(0, [&noDisplay] { noDisplay.Shown(); });
  return QApplication::exec();
}
