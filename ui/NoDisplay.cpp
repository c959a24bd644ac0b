#include "ui/NoDisplay.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kelvora {

namespace {

// Qt's fatal text when no platform plugin could be set up.
constexpr char kNoPlatform[] = "no Qt platform plugin could be initialized";
constexpr char kAvailable[] = "Available platform plugins are: ";

struct HeldMessage {
  QtMsgType type;
  // Qt's contexts point at static texts (file, function, category).
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler passOn = nullptr;
std::mutex heldLock;  // a platform plugin may report from a thread of its own
std::vector<HeldMessage>* held = nullptr;
bool watching = false;

void PassOnHeld() {
  const std::lock_guard<std::mutex> lock(heldLock);
  if (held == nullptr) return;
  for (const HeldMessage& m : *held) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    passOn(m.type, context, m.text);
  }
  held->clear();
}

// "xcb, wayland, offscreen" out of Qt's fatal text, or nothing.
QString AvailablePlatforms(const QString& fatal) {
  const qsizetype at = fatal.indexOf(QLatin1String(kAvailable));
  if (at < 0) return {};
  QString list = fatal.mid(at + qsizetype(sizeof kAvailable) - 1).trimmed();
  if (list.endsWith(QLatin1Char('.'))) list.chop(1);
  return list.simplified();
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(QLatin1String(kNoPlatform))) {
    QString line = QStringLiteral(
        "kelvora: no display could be opened; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running "
        "display, or QT_QPA_PLATFORM to a platform that works here");
    const QString available = AvailablePlatforms(text);
    if (!available.isEmpty()) line += QStringLiteral(" (available: %1)").arg(available);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // Inside the application object's constructor: leave without running
    // anything more of Qt, destructors included.
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    PassOnHeld();
    passOn(type, context, text);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(heldLock);
    if (held != nullptr) {
      held->push_back({type, context.file, context.line, context.function, context.category, text});
      return;
    }
  }
  passOn(type, context, text);  // one that came in while the watch ended
}

}  // namespace

NoDisplayWatch::NoDisplayWatch() {
  held = new std::vector<HeldMessage>;
  passOn = qInstallMessageHandler(Watch);
  watching = true;
}

NoDisplayWatch::~NoDisplayWatch() { Opened(); }

void NoDisplayWatch::Opened() {
  if (!watching) return;
  watching = false;
  qInstallMessageHandler(passOn);
  PassOnHeld();
  const std::lock_guard<std::mutex> lock(heldLock);
  delete held;
  held = nullptr;
}

}  // namespace kelvora
