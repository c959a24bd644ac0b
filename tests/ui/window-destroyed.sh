#!/bin/sh
# The program ends with its window: when another X client destroys the
# window (xdotool windowclose calls XDestroyWindow), the program ends as a
# close ends it, with exit status 0, and says nothing of X errors.
#   window-destroyed.sh path/to/kelvora
# Needs Xvfb and xdotool. KELVORA_TEST_X_DISPLAY names the display number
# the X server takes (default: the first free one).
kelvora=$1
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is missing (Debian: xvfb, xdotool)"; exit 1; }
done
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# No window manager: nobody but the test touches the window.
Xvfb ${KELVORA_TEST_X_DISPLAY:-} -displayfd 3 -noreset -nolisten tcp -screen 0 800x600x24 3>"$work/x-display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/x-display" ] && break; sleep 0.1; done
[ -s "$work/x-display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$work/x-display")
unset WAYLAND_DISPLAY
failed=0
for run in 1 2 3 4; do
  QT_QPA_PLATFORM=xcb "$kelvora" >"$work/out" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvora ')
  [ -n "$window" ] || { echo "run $run: the window never showed"; kill "$game"; cat "$work/out"; exit 1; }
  start=$(date +%s%N)
  xdotool windowclose "$window"
  # The program has five seconds, a machine under load included; it is told how long it took.
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$game" 2>/dev/null; then
    echo "run $run: still running 5 s after its window was destroyed"
    kill "$game"; wait "$game"; failed=1; continue
  fi
  wait "$game"
  status=$?
  took=$((($(date +%s%N) - start) / 1000000))
  errors=$(grep -c -i 'xcb error\|badwindow' "$work/out")
  echo "run $run: ended $took ms after its window was destroyed, exit status $status, X errors told: $errors"
  [ "$status" -eq 0 ] && [ "$errors" -eq 0 ] || { cat "$work/out"; failed=1; }
done
exit $failed
