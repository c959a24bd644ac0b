#pragma once
// What a Wayland compositor shows, as the compositor itself records it: Weston's
// screenshooter client (package weston; the compositor must run with --debug)
// writes the whole output to a PNG file. A grab inside the program cannot see
// this: it shows what the program drew, not what reached the compositor.
//
// The caller blocks in waitpid meanwhile, so no Qt event runs and the program
// sends the compositor nothing it had not sent already.

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

namespace kelvora::testing {

inline QString Screenshooter() {
  return QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
}

// The compositor's whole output, or a null image when the shot failed.
inline QImage CompositorShot() {
  const QByteArray program = QFile::encodeName(Screenshooter());
  QTemporaryDir dir;  // the client names its file by the second: one folder a shot
  if (program.isEmpty() || !dir.isValid()) return {};
  const QByteArray folder = QFile::encodeName(dir.path());
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.constData()) == 0)
      execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {};
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")});
  if (files.isEmpty()) return {};
  return QImage(dir.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

// Where `part` stands in `whole`, pixel for pixel, if anywhere.
inline std::optional<QPoint> WhereShown(const QImage& whole, const QImage& part) {
  const QPoint probe(part.width() / 2, part.height() / 2);
  for (int y = 0; y + part.height() <= whole.height(); ++y)
    for (int x = 0; x + part.width() <= whole.width(); ++x) {
      if (whole.pixel(x + probe.x(), y + probe.y()) != part.pixel(probe)) continue;
      if (whole.copy(x, y, part.width(), part.height()) == part) return QPoint(x, y);
    }
  return std::nullopt;
}

}  // namespace kelvora::testing
