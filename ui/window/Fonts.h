#pragma once
// The window's two fonts, chosen in this one place.
//
// Sizes are given in points at the layout's 96 dots per inch and set in
// pixels, so that text keeps its size against the pixel layout whatever
// logical dpi the desktop reports. The dialog font is small enough that every
// caption fits its control (the tests measure each one); the record font is
// "Courier New", which the machine may lack.
//
// A missing design family is Qt's to stand in for: it asks fontconfig, so
// the user's own aliases and preferences decide (Debian's rules give the
// metric-compatible Liberation fonts).

#include <QFont>

namespace kelvora::fonts {

inline constexpr const char* kDialogFamily = "Liberation Sans";
inline constexpr double kDialogPoints = 7.5;
inline constexpr const char* kRecordFamily = "Courier New";
inline constexpr double kRecordPoints = 9.0;

// Points at 96 dpi to whole pixels: 7.5 pt is 10 px, 9 pt is 12 px.
int PixelsFromPoints(double points);

QFont DialogFont();
QFont RecordFont();

// While it lives, `font` is the application's font. QPlainTextEdit lays out
// its empty document in the application's font while it is being built,
// before it can be given its own; with the desktop's font Qt would resolve
// that family (a sort of every installed font by fontconfig) and build an
// engine for it that no text ever uses: 11 M instructions of the first paint.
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
