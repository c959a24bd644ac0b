#!/usr/bin/env bash
# Start-up, memory and processor use of the window, against a bare Qt window
# and one with a single label in the record's font, measured the same way in
# the same run: with few fonts (Liberation and DejaVu only, through a
# fontconfig file of this script's own) and with the machine's own font
# configuration, each with accessibility off and on. With a second build
# folder, its program is started in the same rounds too ("other"), to compare
# two versions side by side. A report: it ends with 0 whatever the figures.
# Needs an X display, dbus-run-session and fc-list; it runs itself on a
# private session bus, where accessibility is switched on for Qt by
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON (the bus starts the AT-SPI bus for it).
# With KELVORA_MEASURE_CALLGRIND=1 (and valgrind) it also counts the
# instructions to the first paint, of every thread, with the machine's fonts
# and accessibility off: steadier than any clock on a busy machine.
#   DISPLAY=:99 tools/window-measure/measure.sh build-dir [runs [other-build-dir]]
set -euo pipefail
if [ -z "${KELVORA_MEASURE_ON_OWN_BUS:-}" ]; then
  KELVORA_MEASURE_ON_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
build=${1:?build directory}
runs=${2:-15}
other=${3:-}
game="$build/ui/kelvora"
baseline="$build/tools/window-measure/qt-baseline"
goal=1.10

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The few fonts: the folders that hold Liberation and DejaVu, with the
# system's rules (its aliases map "Courier New" to Liberation Mono).
few_fonts="$scratch/few-fonts.conf"
{
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
  fc-list -f '%{file}\n' | grep -iE '/(liberation|dejavu)[^/]*/[^/]*$' | xargs -r -n1 dirname | sort -u |
    sed 's|.*|<dir>&</dir>|'
  echo '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix="xdg">fontconfig</cachedir></fontconfig>'
} >"$few_fonts"

# One start: microseconds from launch to the first paint, VmHWM in kB, and
# microseconds of processor time to the first paint.
start_once() {
  local t0 line
  t0=$(date +%s%6N)
  line=$(KELVORA_QUIT_AFTER_FIRST_PAINT=1 "$@" 2>&1 | grep '^first-paint-epoch-us') ||
    { echo "no first paint from: $*" >&2; exit 1; }
  set -- $line
  echo "$(( $2 - t0 )) $4 ${6:-0}"
}

# The record box's font: 9 points at 96 dpi.
start() {
  case $1 in
    game) start_once "$game" ;;
    other) start_once "$other/ui/kelvora" ;;
    bare) start_once "$baseline" ;;
    label) start_once "$baseline" --label "$family" 12 ;;
  esac
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

names=(game bare label)
[ -n "$other" ] && names=(game other bare label)
met=0
cpu_met=0
cases=0
printf '%-5s %-4s %-10s %-6s %8s %8s %8s %8s %9s\n' fonts a11y font-files program "wall ms" "x label" "cpu ms" "x label" "VmHWM MB"
for fonts in few own; do
  for a11y in off on; do
    if [ "$fonts" = few ]; then export FONTCONFIG_FILE=$few_fonts; else unset FONTCONFIG_FILE; fi
    if [ "$a11y" = on ]; then export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; else unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON; fi
    files=$(fc-list | wc -l)
    # The label asks for the family the record box shows, at its size.
    family=$(fc-match -f '%{family[0]}' 'Courier New')
    declare -A times=() memory=() cpu=() ms=() cpu_ms=()
    for ((i = 0; i < runs; i++)); do
      for name in "${names[@]}"; do  # interleaved, so that all see the same machine
        read -r us kb cpu_us < <(start "$name")
        times[$name]+="$us"$'\n'
        memory[$name]+="$kb"$'\n'
        cpu[$name]+="$cpu_us"$'\n'
      done
    done
    for name in "${names[@]}"; do
      ms[$name]=$(printf '%s' "${times[$name]}" | median)
      cpu_ms[$name]=$(printf '%s' "${cpu[$name]}" | median)
    done
    for name in "${names[@]}"; do
      m=$(printf '%s' "${memory[$name]}" | median)
      awk -v f="$fonts" -v a="$a11y" -v c="$files" -v n="$name" -v t="${ms[$name]}" -v l="${ms[label]}" \
        -v p="${cpu_ms[$name]}" -v q="${cpu_ms[label]}" -v m="$m" \
        'BEGIN { printf "%-5s %-4s %-10s %-6s %8.1f %8.2f %8.1f %8.2f %9.1f\n", f, a, c, n, t / 1000, t / l, p / 1000, p / q, m / 1024 }'
    done
    cases=$((cases + 1))
    within() { awk -v t="$1" -v l="$2" -v g="$goal" 'BEGIN { exit !(t <= g * l) }'; }
    if within "${ms[game]}" "${ms[label]}"; then met=$((met + 1)); fi
    if within "${cpu_ms[game]}" "${cpu_ms[label]}"; then cpu_met=$((cpu_met + 1)); fi
  done
done
unset FONTCONFIG_FILE QT_LINUX_ACCESSIBILITY_ALWAYS_ON
echo "first paint within ${goal}x of the one-label window in $met of $cases cases by the wall clock," \
  "in $cpu_met of $cases by processor time (medians of $runs interleaved starts)"

# Instructions up to the probe's report, which reads the processor time first.
if [ -n "${KELVORA_MEASURE_CALLGRIND:-}" ]; then
  for name in "${names[@]}"; do
    rm -f "$scratch"/callgrind.*
    case $name in
      game) command=("$game") ;;
      other) command=("$other/ui/kelvora") ;;
      bare) command=("$baseline") ;;
      label) command=("$baseline" --label "$(fc-match -f '%{family[0]}' 'Courier New')" 12) ;;
    esac
    KELVORA_QUIT_AFTER_FIRST_PAINT=1 valgrind --tool=callgrind --dump-before=getrusage \
      --callgrind-out-file="$scratch/callgrind" "${command[@]}" >/dev/null 2>&1
    printf 'instructions to the first paint: %-6s %6.1f M\n' "$name" \
      "$(awk '/^summary:/ { print $2 / 1e6 }' "$scratch/callgrind.1")"
  done
fi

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
