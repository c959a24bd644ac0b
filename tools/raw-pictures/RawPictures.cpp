// Writes pictures of assets/ as the pixels Qt decodes them into, for the
// window's resources (ui/window/RawPicture.h).
//   kelvora-raw-picture in out

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

#include "ui/window/RawPicture.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelvora-raw-picture in out\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull() || image.colorCount() != 0) {
    std::fprintf(stderr, "kelvora-raw-picture: %s is no picture of direct colours\n", argv[1]);
    return 1;
  }
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  const QByteArray bytes = kelvora::RawPictureBytes(image);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    std::fprintf(stderr, "kelvora-raw-picture: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
