/*
 * Both fonts come from one helper that converts points to whole pixels, and a scope object swaps
 * the application's font and puts the old one back.
 */
#include "ui/window/Fonts.h"

#include <QApplication>
#include <cmath>

namespace kelvora::fonts {

namespace {

constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

QFont Sized(const char* family, double points) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(PixelsFromPoints(points));
  return font;
}

}  // namespace

int PixelsFromPoints(double points) {
  // Rounds to nearest, since setPixelSize takes an int: 8 pt gives 10.67, so 11 px.
  return static_cast<int>(std::lround(points * kLayoutDpi / kPointsPerInch));
}

QFont DialogFont() { return Sized(kDialogFamily, kDialogPoints); }

QFont RecordFont() {
  QFont font = Sized(kRecordFamily, kRecordPoints);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

// The old font is saved before the body replaces it, so nested instances must end in reverse
// order.
ApplicationFontStandIn::ApplicationFontStandIn(const QFont& font) : saved_(QApplication::font()) {
  QApplication::setFont(font);
}

ApplicationFontStandIn::~ApplicationFontStandIn() { QApplication::setFont(saved_); }

}  // namespace kelvora::fonts
