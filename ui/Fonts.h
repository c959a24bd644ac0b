#pragma once
// The window's two fonts, chosen in this one place.
//
// Sizes are given in points at the layout's 96 dots per inch and set in
// pixels, so that text keeps its size against the pixel layout whatever
// logical dpi the desktop reports. The dialog font is small enough that every
// caption fits its control (the tests measure each one); the record font is
// "Courier New", which the machine may lack: it is mapped to the
// metric-compatible Liberation Mono (package fonts-liberation).

#include <QFont>

namespace kelvora::fonts {

inline constexpr const char* kDialogFamily = "Liberation Sans";
inline constexpr double kDialogPoints = 7.5;
inline constexpr const char* kRecordFamily = "Courier New";
inline constexpr double kRecordPoints = 9.0;

// Points at 96 dpi to whole pixels: 7.5 pt is 10 px, 9 pt is 12 px.
int PixelsFromPoints(double points);

// Makes Qt find "Courier New" (and the dialog family) on machines without it.
// The window calls it before it builds its controls; calling it again is harmless.
void InstallSubstitutes();

QFont DialogFont();
QFont RecordFont();

}  // namespace kelvora::fonts
