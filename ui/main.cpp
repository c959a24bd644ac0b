#include <QApplication>

#include "ui/FirstPaintProbe.h"
#include "ui/Identity.h"
#include "ui/NoDisplay.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
  kelvora::NoDisplayWatch noDisplay;  // one clear line and exit status 1, not Qt's abort
  QApplication app(argc, argv);
  noDisplay.Opened();
  kelvora::identity::SetApplicationIdentity();
  kelvora::frmMain window;
  kelvora::FirstPaintProbe::InstallIfAsked(window);
  window.show();
  return QApplication::exec();
}
