// A Unix socket where a program looks for its display, with no display
// behind it. The start-up test points WAYLAND_DISPLAY at it.
//   kelvora-fake-display PATH close|garbage|silent|stale
// close: takes each connection and closes it; garbage: answers with a
// message that no compositor sends; silent: takes connections and never
// answers; stale: leaves the socket file behind with no one listening.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PATH close|garbage|silent|stale\n", argv[0]);
    return 2;
  }
  const std::string_view mode = argv[2];
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (std::strlen(argv[1]) >= sizeof address.sun_path) {
    std::fprintf(stderr, "socket path too long: %s\n", argv[1]);
    return 2;
  }
  std::strcpy(address.sun_path, argv[1]);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 16) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  if (mode == "stale") return 0;
  // A Wayland message header that says it is shorter than a header.
  constexpr unsigned char kGarbage[] = {1, 0, 0, 0, 0, 0, 4, 0};
  std::vector<int> held;  // silent and garbage keep their connections open
  for (;;) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    if (mode == "close") {
      close(connection);
    } else if (mode == "garbage") {
      if (write(connection, kGarbage, sizeof kGarbage) < 0) std::perror("write");
      held.push_back(connection);
    } else {
      held.push_back(connection);
    }
  }
}
