#!/usr/bin/env bash
# Start-up, memory and processor use of the window, against a bare Qt window
# and one with a line of text, measured the same way in the same run. Needs
# an X display (e.g. Xvfb :99). With a second build folder, its program is
# started in the same rounds too ("other"), to compare two versions side by side.
#   DISPLAY=:99 tools/window-measure/measure.sh build-dir [runs [other-build-dir]]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
other=${3:-}
game="$build/ui/kelvora"
baseline="$build/tools/window-measure/qt-baseline"

# One start: microseconds from launch to the first paint, and VmHWM in kB.
start_once() {
  local t0 line
  t0=$(date +%s%6N)
  line=$(KELVORA_QUIT_AFTER_FIRST_PAINT=1 "$@" 2>&1 | grep '^first-paint-epoch-us')
  set -- $line
  echo "$(( $2 - t0 )) $4"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times memory
declare -A command=([game]="$game" [bare]="$baseline" [label]="$baseline --label")
names=(game bare label)
if [ -n "$other" ]; then
  command[other]="$other/ui/kelvora"
  names=(game other bare label)
fi
for ((i = 0; i < runs; i++)); do
  for name in "${names[@]}"; do  # interleaved, so that all see the same machine
    read -r us kb < <(start_once ${command[$name]})
    times[$name]+="$us"$'\n'
    memory[$name]+="$kb"$'\n'
  done
done
for name in "${names[@]}"; do
  t=$(printf '%s' "${times[$name]}" | median)
  m=$(printf '%s' "${memory[$name]}" | median)
  awk -v n="$name" -v t="$t" -v m="$m" -v r="$runs" \
    'BEGIN { printf "%-9s first paint after %6.1f ms (median of %d), VmHWM %6.1f MB\n", n, t / 1000, r, m / 1024 }'
done

# Processor time while idle: ten seconds of a window that waits for the player.
"$game" &
pid=$!
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "idle: $(( after - before )) clock ticks of processor time in 10 s ($(getconf CLK_TCK) ticks a second)"

"$build/tools/window-measure/kelvora-chain-cpu"
