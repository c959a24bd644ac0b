#!/bin/sh
# The program started without a display (no platform given) or with a platform
# Qt does not know: one line on standard error saying what to set, and exit
# status 1 rather than Qt's abort.
#   no-display-check.sh path/to/kelvora [platform]
program=$1
if [ -n "${2:-}" ]; then
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$2" "$program" 2>&1 </dev/null)
else
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$program" 2>&1 </dev/null)
fi
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
printf '%s\n' "$out" | grep -q '^kelvora: no display could be opened; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)' ||
  { echo "not the line expected"; exit 1; }
printf '%s\n' "$out" | grep -q 'QT_QPA_PLATFORM' || { echo "QT_QPA_PLATFORM not named"; exit 1; }
