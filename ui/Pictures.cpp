#include "ui/Pictures.h"

#include <QString>

// The resources live in a static library; this keeps the linker from dropping them.
static void InitialiseAssetResources() {
  static bool initialised = false;
  if (initialised) return;
  Q_INIT_RESOURCE(assets);
  initialised = true;
}

namespace kelvora {

namespace {

QPixmap Load(const char* name, const char* doubleName, bool sharp) {
  if (sharp) {
    QPixmap twice(QString::fromLatin1(doubleName));
    if (!twice.isNull()) {
      twice.setDevicePixelRatio(2.0);
      return twice;
    }
  }
  return QPixmap(QString::fromLatin1(name));
}

}  // namespace

Pictures LoadPictures(qreal devicePixelRatio) {
  InitialiseAssetResources();
  const bool sharp = devicePixelRatio > 1.0;
  Pictures p;
  p.board = Load(":/board.jpg", ":/board@2x.jpg", sharp);
  p.white = Load(":/white.ico", ":/white@2x.png", sharp);
  p.black = Load(":/black.ico", ":/black@2x.png", sharp);
  p.whiteSelected = Load(":/white-selected.ico", ":/white-selected@2x.png", sharp);
  p.blackSelected = Load(":/black-selected.ico", ":/black-selected@2x.png", sharp);
  p.icon = QIcon(QStringLiteral(":/kelvora.ico"));
  return p;
}

}  // namespace kelvora
