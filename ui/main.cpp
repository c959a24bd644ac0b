#include <QApplication>
#include <QTimer>

#include "ui/EarlyFontConfiguration.h"
#include "ui/FirstPaintProbe.h"
#include "ui/Identity.h"
#include "ui/NoDisplay.h"
#include "ui/frmMain.h"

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
