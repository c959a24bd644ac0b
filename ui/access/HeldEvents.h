#pragma once
// Accessibility events that no one would be told, held back while the window
// says so, and summed up in one event each when it lets them go.
//
// "Auto" writes about ten record lines a second. Each line made Qt send a
// text insertion, a caret move and a scroll-bar value change, and the labels
// and the cells their new names: Orca's queue passed its flood threshold (50
// events) and reached 198, and its "where am I" came a second or two late.
// None of it is spoken during "Auto". Held, Orca's queue stays at 2 events
// (tools/atspi-latency/orca-auto, same run: 178 without the hold, 223
// before either change). So while `holding(object)` is true the
// changes of that object wait: its text, caret, selection, value and name.
// Release() then tells, for each object that changed, its state as it is
// now: the text gained (or the whole text anew), where the caret is, the
// value, the name. A screen reader's cache ends as it would have.
//
// Qt has one update handler for the whole application: the one that was in
// place before (a test's, say) gets what passes, otherwise Qt's platform.
//
//   HeldEvents held([this](const QObject* o) { return autoPlaying && o == record; });
//   ...
//   held.Release();  // once "Auto" is over

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

namespace kelvora {

class HeldEvents {
 public:
  explicit HeldEvents(std::function<bool(const QObject*)> holding);
  ~HeldEvents();
  HeldEvents(const HeldEvents&) = delete;
  HeldEvents& operator=(const HeldEvents&) = delete;

  // Tells what changed of the objects no longer held; does nothing while
  // the holder still holds them.
  void Release();
  // Whether an event of this kind about this object waits (for the handler).
  bool Hold(QAccessibleEvent* event);

 private:
  struct Held {
    QPointer<QObject> object;
    bool name = false, value = false, caret = false;
    bool text = false;
    QString textBefore;  // as the screen reader last heard it
  };
  std::function<bool(const QObject*)> holding_;
  QHash<const QObject*, Held> held_;
};

}  // namespace kelvora
