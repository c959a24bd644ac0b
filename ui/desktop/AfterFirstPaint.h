#pragma once
// Work that the first sight of a window need not wait for: run once from the
// event loop, right after the window has been painted for the first time.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace kelvora {

class AfterFirstPaint final : public QObject {
 public:
  // Owned by `window`; gone once the work has run.
  static void Schedule(QWidget& window, std::function<void()> work) {
    window.installEventFilter(new AfterFirstPaint(window, std::move(work)));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      // After the paint has been handed on, not inside it.
      QTimer::singleShot(0, this, [this] {
        work_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  AfterFirstPaint(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {}

  std::function<void()> work_;
};

}  // namespace kelvora
