/*
 * Turns the two wanted family names into the families fontconfig really picks, and builds
 * pixel-sized fonts from them. The lookup runs on a background thread if it was started ahead,
 * otherwise on first use, and both font builders read the same cached pair.
 */
#include "ui/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cmath>
#include <future>

namespace kelvora::fonts {

namespace {

constexpr double kLayoutDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

struct Families {
  QString dialog;
  QString record;
};

Families Resolve() { return {InstalledFamily(kDialogFamily), InstalledFamily(kRecordFamily)}; }

std::shared_future<Families>& Ahead() {
  static std::shared_future<Families> ahead;
  return ahead;
}

const Families& Resolved() {
  // Set on the first call and then kept, so ResolveFamiliesAhead helps only if it runs before the
  // first font is built. get() waits for a lookup still under way.
  static const Families families = Ahead().valid() ? Ahead().get() : Resolve();
  return families;
}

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
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // One best match, not the sorted list of every font.
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    // Points into the match, so the text is copied before the match is destroyed.
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
      installed = QString::fromUtf8(reinterpret_cast<const char*>(name));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return installed;
}

void ResolveFamiliesAhead() {
  // The future is kept in a static because dropping the last one of an async task would block
  // until the task ends.
  if (!Ahead().valid()) Ahead() = std::async(std::launch::async, Resolve).share();
}

QFont DialogFont() { return Unmerged(Resolved().dialog, kDialogPoints); }

QFont RecordFont() {
  QFont font = Unmerged(Resolved().record, kRecordPoints);
  font.setStyleHint(QFont::TypeWriter, font.styleStrategy());  // the hint alone would reset the strategy
  return font;
}

ApplicationFontStandIn::ApplicationFontStandIn(const QFont& font) : saved_(QApplication::font()) {
  QApplication::setFont(font);
}

ApplicationFontStandIn::~ApplicationFontStandIn() { QApplication::setFont(saved_); }

}  // namespace kelvora::fonts
