#!/bin/sh
# Runs one window test under Wayland, on the compositor that
# KELVORA_WAYLAND_TEST_DISPLAY names (.ci/run starts a headless Weston for it).
# Without one the test is skipped, so that no window opens on a desktop.
if [ -z "${KELVORA_WAYLAND_TEST_DISPLAY:-}" ]; then
  echo "skipped: no test compositor (KELVORA_WAYLAND_TEST_DISPLAY is not set)"
  exit 77
fi
WAYLAND_DISPLAY=$KELVORA_WAYLAND_TEST_DISPLAY QT_QPA_PLATFORM=wayland exec "$@"
