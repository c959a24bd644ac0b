// The smallest Qt Widgets window of the same size, for comparing start-up
// time and memory with the game (see measure.sh). With --label it also shows
// one line of text, which makes Qt load its font database as every window
// with text must.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "ui/FirstPaintProbe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Qt baseline"));
  window.setFixedSize(541, 380);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
    (new QLabel(QStringLiteral("Qt baseline"), &window))->move(14, 14);
  kelvora::FirstPaintProbe::InstallIfAsked(window);
  window.show();
  return QApplication::exec();
}
