#include "ui/desktop/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kelvora {

void OpenClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: this one, as those below it are open by now.
    if (open("/dev/null", O_RDWR) != fd) return;  // no /dev/null here: nothing to be done
  }
}

}  // namespace kelvora
