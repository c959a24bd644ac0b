#pragma once
// A measuring aid, not a feature: with KELVORA_QUIT_AFTER_FIRST_PAINT set, the
// program ends right after its window has been painted for the first time and
// prints, on standard error, the wall-clock time of that paint, the peak
// resident memory (VmHWM) and the processor time used so far (which a busy
// machine blurs less than the wall clock), so that start-up can be timed from
// outside against a bare Qt window measured the same way
// (tools/window-measure/QtBaseline.cpp). The program has it only when built
// with KELVORA_FIRST_PAINT_PROBE (on by default, off for the package).

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kelvora {

class FirstPaintProbe final : public QObject {
 public:
  static constexpr const char* kVariable = "KELVORA_QUIT_AFTER_FIRST_PAINT";

  // Watches `window` when the variable is set; otherwise does nothing.
  static void InstallIfAsked(QWidget& window) {
    const char* asked = std::getenv(kVariable);
    if (asked == nullptr || *asked == '\0') return;
    window.installEventFilter(new FirstPaintProbe(&window));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Report once the paint has reached the screen, then end.
      QTimer::singleShot(0, watched, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        std::fprintf(stderr, "first-paint-epoch-us %lld vmhwm-kb %ld cpu-us %lld\n", micros, PeakResidentKb(),
                     ProcessorMicros());
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}

  static long long ProcessorMicros() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
  }

  static long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
      if (key == "VmHWM:") {
        long kb = 0;
        status >> kb;
        return kb;
      }
      status.ignore(1 << 12, '\n');
    }
    return -1;
  }

  bool seen_ = false;
};

}  // namespace kelvora
