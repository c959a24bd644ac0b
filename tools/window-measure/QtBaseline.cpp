// The smallest Qt Widgets window of the same size, for comparing start-up
// time and memory with the game (see measure.sh). With --label it also shows
// one line of text, which makes Qt load its font database as every window
// with text must; a family and a pixel size may follow, to show that line in
// the font the game's record box uses.
//   qt-baseline [--label [family pixels]]

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "ui/desktop/FirstPaintProbe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Qt baseline"));
  window.setFixedSize(541, 380);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    auto* label = new QLabel(QStringLiteral("Qt baseline"), &window);
    if (argc > 3) {
      QFont font(QString::fromLocal8Bit(argv[2]));
      font.setPixelSize(std::atoi(argv[3]));
      label->setFont(font);
    }
    label->move(14, 14);
  }
  kelvora::FirstPaintProbe::InstallIfAsked(window);
  window.show();
  return QApplication::exec();
}
