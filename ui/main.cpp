#include <QApplication>
#include <QWidget>

#include "game/Texts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(kelvora::texts::kWindowCaption);
  window.setFixedSize(541, 380);
  window.show();
  return app.exec();
}
