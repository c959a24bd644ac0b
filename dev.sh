#!/usr/bin/env bash
# Sets up what Kelvora needs on Debian 12, builds it, and plays or tests it.
#   ./dev.sh play    install what is missing, build, start the game
#   ./dev.sh test    install what is missing, build, run every test
#   ./dev.sh check   CI's fast gates: the formatting, a build with warnings as errors, every test
#   ./dev.sh build   install what is missing and build
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation libfontconfig-dev
          qt6-base-private-dev   # Qt's platform interface: the window's Wayland flush, the accessibility test
          xvfb qt6-wayland       # the start-up test's X server and Wayland platform
          xdotool                # another X client that destroys the window
          libcanberra-dev)       # the beep under Wayland: the desktop's alert sound
build_dir=${KELVORA_BUILD_DIR:-build}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ -n "${KELVORA_WERROR:-}" ] && options+=(-DKELVORA_WERROR=ON)
  cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
  cmake --build "$build_dir" --parallel
}

run_tests() { QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"; }

case "${1:-play}" in
  play)
    install_missing
    build
    exec "$build_dir/ui/kelvora"
    ;;
  test)
    install_missing
    build
    run_tests
    ;;
  check)  # .ci/run runs these gates through this same command
    packages+=(clang-format git)  # the formatting gate: clang-format over what git tracks
    install_missing
    echo "== formatting (clang-format with the repository's .clang-format)"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror ||
      { echo "Reformat the files named above: clang-format -i FILE..." >&2; exit 1; }
    echo "== every test, built with warnings as errors (the README's test command)"
    KELVORA_WERROR=1 "$0" test
    ;;
  build)
    install_missing
    build
    ;;
  *)
    echo "usage: $0 play|test|check|build" >&2
    exit 2
    ;;
esac
