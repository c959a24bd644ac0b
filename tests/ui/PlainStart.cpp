// The start of a plain Qt program, for the start-up test to compare the
// game's messages with what Qt itself prints in the same environment.
#include <QApplication>

int main(int argc, char* argv[]) {
  const QApplication app(argc, argv);
  return 0;
}
