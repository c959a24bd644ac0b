#pragma once
// What the fake window shows, as the invariant check wants to see it.

#include "game/Invariants.h"
#include "support/FakeWindow.h"

namespace kelvora::testing {

inline ScreenView ScreenOf(const FakeWindow& win) {
  ScreenView view;
  view.whiteCaption = win.whiteCaption;
  view.blackCaption = win.blackCaption;
  view.record = win.record;
  for (int n = 1; n <= 24; ++n) {
    view.images[n] = {win.images[n].left, win.images[n].top};
    view.showsSelected[n] = win.pictures[n].ends_with("-selected");
  }
  return view;
}

}  // namespace kelvora::testing
