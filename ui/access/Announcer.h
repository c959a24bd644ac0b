#pragma once
// What a screen reader hears of the game without moving the focus.
//
// Orca, as Debian 12 ships it, speaks an object of the role "notification"
// when it is shown, and leaves out the role's name when that object lies in
// a status bar; it speaks a window's status bar on request (Orca+Enter on
// the keypad, Orca+/ on a laptop). So the window gets one status bar (a
// virtual object, after its controls) named by the state of the game. Say()
// adds a new notification, whose parent is the status bar, and shows it; the
// status bar does not count it among its children, as Orca would read it
// with the state long after it stopped being true. The last few stay alive,
// so that a screen reader that reads a notification after the next one was
// shown still reads its own words.
//
//   Announcer news(window, [] { return stateOfTheGame; }, [] { return rect; });
//   news.Say("Whites 1: d2-d4");

#include <QAccessible>
#include <QRect>
#include <QString>
#include <deque>
#include <functional>

class QWidget;

namespace kelvora {

class Announcer {
 public:
  static constexpr std::size_t kKept = 16;  // notifications kept alive

  Announcer(QWidget* window, std::function<QString()> state, std::function<QRect()> place);
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  void Say(const QString& words);

  // The status bar, for the window's list of children.
  QAccessibleInterface* StatusBar() const;
  QString State() const { return state_(); }
  QRect Place() const { return place_(); }  // in logical pixels of the desktop, as mapToGlobal gives them
  QWidget* Window() const { return window_; }
  QAccessibleInterface* Latest() const;  // null before the first Say

 private:
  QWidget* window_;
  std::function<QString()> state_;
  std::function<QRect()> place_;
  QAccessible::Id bar_ = 0;
  std::deque<QAccessible::Id> notes_;  // oldest first
};

}  // namespace kelvora
