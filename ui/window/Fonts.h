#pragma once
// The window's two fonts, chosen in this one place.
//
// Sizes are given in points at the layout's 96 dots per inch and set in
// pixels, so that text keeps its size against the pixel layout whatever
// logical dpi the desktop reports. The dialog font is small enough that every
// caption fits its control (the tests measure each one); the record font is
// "Courier New", which the machine may lack.
//
// A design family that is installed is shown as Qt shows any installed
// family. One that is missing is asked of fontconfig once, as `fc-match`
// would, so the user's own aliases and preferences decide what stands in for
// it (Debian's rules give the metric-compatible Liberation fonts); Qt is then
// given that installed family itself. Every text of the window is plain
// ASCII, which the family shows alone: no font merging, so that Qt neither
// sorts the fallback fonts nor builds fallback engines.

#include <QFont>
#include <QString>

namespace kelvora::fonts {

inline constexpr const char* kDialogFamily = "Liberation Sans";
inline constexpr double kDialogPoints = 7.5;
inline constexpr const char* kRecordFamily = "Courier New";
inline constexpr double kRecordPoints = 9.0;

// Points at 96 dpi to whole pixels: 7.5 pt is 10 px, 9 pt is 12 px.
int PixelsFromPoints(double points);

// `family` when it is installed, else the installed family that the font
// configuration shows for it; `family` itself when it has no answer.
QString InstalledFamily(const char* family);

// The families are resolved on the first call, then kept.
QFont DialogFont();
QFont RecordFont();

// While it lives, `font` is the application's font. QPlainTextEdit lays out
// its empty document in the application's font while it is being built,
// before it can be given its own; with the desktop's font Qt would resolve
// that family (a sort of every installed font by fontconfig) and build an
// engine for it that no text ever uses.
class ApplicationFontStandIn {
 public:
  explicit ApplicationFontStandIn(const QFont& font);
  ~ApplicationFontStandIn();
  ApplicationFontStandIn(const ApplicationFontStandIn&) = delete;
  ApplicationFontStandIn& operator=(const ApplicationFontStandIn&) = delete;

 private:
  QFont saved_;
};

}  // namespace kelvora::fonts
