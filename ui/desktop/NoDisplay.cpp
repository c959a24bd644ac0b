#include "ui/desktop/NoDisplay.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
#include <qpa/qplatformnativeinterface.h>
#endif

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
  QtMessageHandler passOn = nullptr;
  std::vector<HeldMessage> held;  // platform reports only, in order
  bool opening = false;           // until Opened(): reports wait, the answer clock runs
  bool showing = false;           // until Shown(): a broken connection is a display not opened
  bool warningsMayEndQt = false;
  bool criticalsMayEndQt = false;
  QByteArray noAnswerLine;  // made beforehand: a signal handler formats nothing
  std::function<void()> settle;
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

QByteArray NoDisplayLine(const QString& why, const QString& available) {
  QString line = QStringLiteral(
                     "kelvora: no display could be opened%1; set DISPLAY (X11) or WAYLAND_DISPLAY "
                     "(Wayland) to a running display, or QT_QPA_PLATFORM to a platform that works here")
                     .arg(why);
  if (!available.isEmpty()) line += QStringLiteral(" (available: %1)").arg(available);
  return line.toLocal8Bit() + '\n';
}

void SayNoDisplay(const QString& why, const QString& available) {
  if (state.settle) state.settle();
  // A formatted write, which fortify checks: without the measuring probe it
  // is the package's only one, and hardening-check looks for one.
  std::fprintf(stderr, "%s", NoDisplayLine(why, available).constData());
  std::fflush(stderr);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard<std::mutex> lock(state.lock);
  if (state.opening) {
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
  }
  state.passOn(type, context, text);
  if (state.showing && type == QtWarningMsg && text.startsWith(QLatin1String(kWaylandBroke))) {
    SayNoDisplay({}, {});
    // Qt would end so the moment this returns; ending here, with the lock
    // held, no message of another thread can follow the line.
    std::_Exit(1);
  }
}

// Qt's Wayland platform binds the compositor's globals while it connects. A
// socket that closed on it leaves none bound, and Qt's event thread ends the
// program with its own warning a moment later; a window made meanwhile would
// be made on a compositor never bound, and crash (exit 139, 1 start in 50 of
// the table's row under load).
bool WaylandWithoutCompositor() {
#if defined(KELVORA_HAVE_QT_PLATFORM_HEADERS)
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr &&
         native->nativeResourceForIntegration(QByteArrayLiteral("compositor")) == nullptr;
#else
  return false;
#endif
}

// When the alarm goes off, the display has taken the connection and not
// answered: without it the start would wait for ever. Qt's platform reports
// held until then stay unsaid: only a write is safe here.
extern "C" void NoAnswer(int /*signal*/) {
  const ssize_t written = write(STDERR_FILENO, state.noAnswerLine.constData(), state.noAnswerLine.size());
  static_cast<void>(written);
  _exit(1);
}

}  // namespace

NoDisplayWatch::NoDisplayWatch(std::function<void()> settle) {
  const std::lock_guard<std::mutex> lock(state.lock);
  state.settle = std::move(settle);
  state.warningsMayEndQt = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
  state.criticalsMayEndQt = state.warningsMayEndQt || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
  state.noAnswerLine = NoDisplayLine(QStringLiteral(" (no answer within %1 s)").arg(kAnswerWaitSeconds), {});
  state.opening = true;
  state.showing = true;
  state.passOn = qInstallMessageHandler(Watch);
  std::signal(SIGALRM, NoAnswer);
  alarm(kAnswerWaitSeconds);
}

NoDisplayWatch::~NoDisplayWatch() { Shown(); }

void NoDisplayWatch::Opened() {
  const std::lock_guard<std::mutex> lock(state.lock);
  if (!state.opening) return;
  alarm(0);
  std::signal(SIGALRM, SIG_DFL);
  state.opening = false;
  PassOnHeld();
}

void NoDisplayWatch::AwaitBrokenWayland() {
  if (!WaylandWithoutCompositor()) return;
  // Qt's warning comes through Watch, which says the line and ends the start;
  // should Qt stay silent, the line comes all the same.
  std::this_thread::sleep_for(std::chrono::seconds(kBrokenWaylandWaitSeconds));
  const std::lock_guard<std::mutex> lock(state.lock);
  SayNoDisplay({}, {});
  std::_Exit(1);
}

void NoDisplayWatch::Shown() {
  Opened();
  const std::lock_guard<std::mutex> lock(state.lock);
  if (!state.showing) return;
  state.showing = false;
  qInstallMessageHandler(state.passOn);
}

}  // namespace kelvora
