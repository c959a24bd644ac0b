#include <QApplication>

#include "ui/FirstPaintProbe.h"
#include "ui/Identity.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kelvora::identity::SetApplicationIdentity();
  kelvora::frmMain window;
  kelvora::FirstPaintProbe::InstallIfAsked(window);
  window.show();
  return QApplication::exec();
}
