#!/usr/bin/env bash
# The program started with standard input, output and error closed, on an X
# display: it opens them on /dev/null before anything else takes their
# numbers, so that what it writes to standard error (the first-paint probe's
# line here) never goes into the display's connection, where it would break
# the X stream and hang the program.
#   closed-streams.sh path/to/kelvora
# Needs Xvfb. KELVORA_TEST_X_DISPLAY names the display number the X server
# takes (default: the first free one).
set -u
kelvora=$1
work=$(mktemp -d)
Xvfb ${KELVORA_TEST_X_DISPLAY:-} -displayfd 3 -noreset -nolisten tcp -screen 0 800x600x24 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
  kill $xvfb $game 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
for run in 1 2 3; do
  KELVORA_QUIT_AFTER_FIRST_PAINT=1 timeout 30 "$kelvora" <&- >&- 2>&-
  status=$?
  [ $status -eq 0 ] || { echo "start $run: exit status $status (124: it hung)"; failures=$((failures + 1)); }
done

# While it runs, all three are /dev/null.
"$kelvora" <&- >&- 2>&- &
game=$!
for _ in $(seq 100); do [ -e "/proc/$game/fd/2" ] && break; sleep 0.05; done
for fd in 0 1 2; do
  target=$(readlink "/proc/$game/fd/$fd")
  [ "$target" = /dev/null ] || { echo "descriptor $fd is ${target:-closed}, not /dev/null"; failures=$((failures + 1)); }
done
[ $failures -eq 0 ] && echo "ok: closed standard streams are opened on /dev/null"
[ $failures -eq 0 ]
