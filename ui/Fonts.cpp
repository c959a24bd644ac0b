#include "ui/Fonts.h"

#include <QStringList>
#include <cmath>

namespace kelvora::fonts {

namespace {
constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
}  // namespace

int PixelsFromPoints(double points) {
  return static_cast<int>(std::lround(points * kLayoutDpi / kPointsPerInch));
}

void InstallSubstitutes() {
  QFont::insertSubstitutions(QString::fromLatin1(kRecordFamily),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  QFont::insertSubstitutions(QString::fromLatin1(kDialogFamily),
                             {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

QFont DialogFont() {
  QFont font(QString::fromLatin1(kDialogFamily));
  font.setPixelSize(PixelsFromPoints(kDialogPoints));
  return font;
}

QFont RecordFont() {
  QFont font(QString::fromLatin1(kRecordFamily));
  font.setPixelSize(PixelsFromPoints(kRecordPoints));
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace kelvora::fonts
