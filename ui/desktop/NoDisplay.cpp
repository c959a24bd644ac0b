#include "ui/desktop/NoDisplay.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kelvora {

namespace {

// Qt's fatal text when no platform plugin could be set up.
constexpr char kNoPlatform[] = "no Qt platform plugin could be initialized";
constexpr char kAvailable[] = "Available platform plugins are: ";
// Qt's Wayland platform says this and then calls _exit(1) at once.
constexpr char kWaylandBroke[] = "The Wayland connection ";

struct HeldMessage {
  QtMsgType type;
  // Qt's contexts point at static texts (file, function, category).
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

// A platform plugin reports from threads of its own: one lock for every
// message keeps them in the order they came.
struct WatchState {
  std::mutex lock;
  std::condition_variable opened;
  QtMessageHandler passOn = nullptr;
  std::vector<HeldMessage> held;  // platform reports only, in order
  bool opening = false;           // until Opened(): reports wait, the answer clock runs
  bool showing = false;           // until Shown(): a broken connection is a display not opened
  bool warningsMayEndQt = false;
  bool criticalsMayEndQt = false;
};

// Never destroyed: one of Qt's threads may still report while the process ends.
WatchState& state = *new WatchState;

// Called with the lock held, as all below.
void PassOnHeld() {
  for (const HeldMessage& m : state.held) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    state.passOn(m.type, context, m.text);
  }
  state.held.clear();
}

// Qt's reports that one platform could not be opened. If another platform
// opens, they are only history; if none does, the one line says it better.
bool IsPlatformReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QLatin1String category(context.category != nullptr ? context.category : "");
  if (type == QtWarningMsg && category == QLatin1String("qt.qpa.xcb"))
    return text.startsWith(QLatin1String("could not connect to display"));
  if ((type == QtWarningMsg || type == QtInfoMsg) && category == QLatin1String("qt.qpa.plugin"))
    return text.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
           text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
  if (type == QtCriticalMsg) return text.startsWith(QLatin1String("Failed to create wl_display"));
  return false;
}

// Qt aborts right after a message the environment makes fatal.
bool MayEndQt(QtMsgType type) {
  return (type == QtWarningMsg && state.warningsMayEndQt) ||
         (type == QtCriticalMsg && state.criticalsMayEndQt);
}

// "xcb, wayland, offscreen" out of Qt's fatal text, or nothing.
QString AvailablePlatforms(const QString& fatal) {
  const qsizetype at = fatal.indexOf(QLatin1String(kAvailable));
  if (at < 0) return {};
  QString list = fatal.mid(at + qsizetype(sizeof kAvailable) - 1).trimmed();
  if (list.endsWith(QLatin1Char('.'))) list.chop(1);
  return list.simplified();
}

void SayNoDisplay(const QString& why, const QString& available) {
  QString line = QStringLiteral(
                     "kelvora: no display could be opened%1; set DISPLAY (X11) or WAYLAND_DISPLAY "
                     "(Wayland) to a running display, or QT_QPA_PLATFORM to a platform that works here")
                     .arg(why);
  if (!available.isEmpty()) line += QStringLiteral(" (available: %1)").arg(available);
  std::fprintf(stderr, "%s\n", qPrintable(line));
  std::fflush(stderr);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard<std::mutex> lock(state.lock);
  if (!state.opening) {
    state.passOn(type, context, text);
    if (state.showing && type == QtWarningMsg && text.startsWith(QLatin1String(kWaylandBroke)))
      SayNoDisplay({}, {});
    return;
  }
  if (type == QtFatalMsg && text.contains(QLatin1String(kNoPlatform))) {
    SayNoDisplay({}, AvailablePlatforms(text));  // in place of the held reports
    // Inside the application object's constructor: leave without running
    // anything more of Qt, destructors included.
    std::_Exit(1);
  }
  if (IsPlatformReport(type, context, text) && !MayEndQt(type)) {
    state.held.push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  PassOnHeld();
  state.passOn(type, context, text);
  if (type == QtWarningMsg && text.startsWith(QLatin1String(kWaylandBroke))) SayNoDisplay({}, {});
}

// On the answer clock's thread: a display that takes the connection and never
// answers would keep the start waiting for ever.
void AwaitOpened() {
  std::unique_lock<std::mutex> lock(state.lock);
  if (state.opened.wait_for(lock, std::chrono::seconds(kAnswerWaitSeconds), [] { return !state.opening; }))
    return;
  PassOnHeld();
  SayNoDisplay(QStringLiteral(" (no answer within %1 s)").arg(kAnswerWaitSeconds), {});
  std::_Exit(1);
}

}  // namespace

NoDisplayWatch::NoDisplayWatch() {
  {
    const std::lock_guard<std::mutex> lock(state.lock);
    state.warningsMayEndQt = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
    state.criticalsMayEndQt = state.warningsMayEndQt || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
    state.opening = true;
    state.showing = true;
    state.passOn = qInstallMessageHandler(Watch);
  }
  answerClock_ = std::thread(AwaitOpened);
}

NoDisplayWatch::~NoDisplayWatch() { Shown(); }

void NoDisplayWatch::Opened() {
  if (!answerClock_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(state.lock);
    state.opening = false;
    PassOnHeld();
  }
  state.opened.notify_all();
  answerClock_.join();
}

void NoDisplayWatch::Shown() {
  Opened();
  const std::lock_guard<std::mutex> lock(state.lock);
  if (!state.showing) return;
  state.showing = false;
  qInstallMessageHandler(state.passOn);
}

}  // namespace kelvora
