#include "ui/window/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <cmath>

namespace kelvora::fonts {

namespace {

constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

QFont Unmerged(const QString& installed, double points) {
  QFont font(installed);
  font.setPixelSize(PixelsFromPoints(points));
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace

int PixelsFromPoints(double points) {
  return static_cast<int>(std::lround(points * kLayoutDpi / kPointsPerInch));
}

QString InstalledFamily(const char* family) {
  QString installed = QString::fromLatin1(family);
  // An installed family is shown as it is, as Qt shows any family it has;
  // fontconfig is asked only what stands in for a missing one.
  if (QFontDatabase::families().contains(installed, Qt::CaseInsensitive)) return installed;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // One best match, not the sorted list of every font.
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
      installed = QString::fromUtf8(reinterpret_cast<const char*>(name));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return installed;
}

QFont DialogFont() {
  static const QString installed = InstalledFamily(kDialogFamily);
  return Unmerged(installed, kDialogPoints);
}

QFont RecordFont() {
  static const QString installed = InstalledFamily(kRecordFamily);
  QFont font = Unmerged(installed, kRecordPoints);
  font.setStyleHint(QFont::TypeWriter, font.styleStrategy());  // the hint alone would reset the strategy
  return font;
}

ApplicationFontStandIn::ApplicationFontStandIn(const QFont& font) : saved_(QApplication::font()) {
  QApplication::setFont(font);
}

ApplicationFontStandIn::~ApplicationFontStandIn() { QApplication::setFont(saved_); }

}  // namespace kelvora::fonts
