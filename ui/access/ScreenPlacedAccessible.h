#pragma once
// The interface Qt makes for a widget, reported where the widget is drawn.
// Qt 6.4 hands the screen reader every control's rectangle in logical pixels,
// which at a scale factor other than 1 lie where nothing is drawn (at
// QT_SCALE_FACTOR=2 "Restart game", drawn at 1087,918 163x47, was reported at
// 544,459 82x24). Qt's own interfaces for buttons, labels and text boxes are
// not public to derive from, so this one holds Qt's and answers as it does,
// but for the rectangle, in the window system's pixels (ui/access/ScreenPixels.h).
// The child under a point follows, as Qt finds it by the children's
// rectangles. Characters' rectangles in a text box stay Qt's.
//
//   QAccessibleInterface* PlaceOnScreen(QObject* widget);  // from the factory

class QAccessibleInterface;
class QObject;

namespace kelvora {

// Qt's own interface for `widget`, placed on the screen; null for an object
// that is no widget or for which Qt has none. Call it from an interface
// factory only: it asks Qt for its interface, which calls the factories again.
QAccessibleInterface* PlaceOnScreen(QObject* widget);

}  // namespace kelvora
