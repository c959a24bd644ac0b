#!/usr/bin/env bash
# The window's instructions per move over one "Auto" game of a fixed seed,
# offscreen, counted by callgrind: the game on the real window, less the same
# game on the fake window (the rules alone), divided by its moves; then where
# the window's instructions go. With a second build folder, its program plays
# the same game too, to compare two versions side by side. A report: it ends
# with 0 whatever the figures. Needs valgrind.
#   tools/window-measure/move-cost.sh build-dir [other-build-dir [seed]]
set -euo pipefail
build=${1:?build directory}
other=${2:-}
seed=${3:-1}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Instructions inside PlayAutoGame; the record played goes to $scratch/$2.record.
count() {
  local tool=$1/tools/window-measure/kelvora-move-cost name=$2 mode=$3
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 valgrind --tool=callgrind --toggle-collect='*PlayAutoGame*' \
    --callgrind-out-file="$scratch/$name.$mode.out" "$tool" "$mode" "$seed" \
    >"$scratch/$name.$mode.record" 2>"$scratch/$name.$mode.log" ||
    { cat "$scratch/$name.$mode.log" >&2; exit 1; }
  awk '/^summary:/ { print $2 }' "$scratch/$name.$mode.out"
}

# Inclusive instructions of the first function named exactly so.
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v f="$2" '{ line = $0; sub(/ \[[^[]*$/, "", line); sub(/^ *[0-9,]+ \([ 0-9.]+%\)  [^:]*:/, "", line) }
                   line == f && !done { gsub(",", "", $1); print $1; done = 1 }
                   END { if (!done) print 0 }'
}

# Where the window's work goes: the function that does it, and its name here.
parts=(
  "QPlainTextEdit::paintEvent(QPaintEvent*)|record box painted"
  "QScrollBar::paintEvent(QPaintEvent*)|its scroll bar painted"
  "QTextCursor::insertText(QString const&)|record lines added"
  "QPlainTextEdit::setTextCursor(QTextCursor const&)|caret set"
  "QPlainTextEdit::ensureCursorVisible()|record scrolled"
  "QLabel::paintEvent(QPaintEvent*)|labels painted (captions, pieces, board)"
  "QLabel::setText(QString const&)|captions set"
  "QWidgetRepaintManager::flush()|backing store flushed"
)

names=(this)
[ -n "$other" ] && names=(this other)
declare -A dir=([this]=$build [other]=$other) window=() moves=()
for name in "${names[@]}"; do
  total=$(count "${dir[$name]}" "$name" window)
  rules=$(count "${dir[$name]}" "$name" rules)
  cmp -s "$scratch/$name.window.record" "$scratch/$name.rules.record" ||
    { echo "$name: the window and the rules alone played different games" >&2; exit 1; }
  moves[$name]=$(grep -c ': ' "$scratch/$name.rules.record")
  window[$name]=$((total - rules))
  printf '%-6s %s: %d moves, %.1f M instructions in all, rules alone %.1f M, window %.1f M, %.0f k a move\n' \
    "$name" "${dir[$name]}" "${moves[$name]}" "$(awk -v v="$total" 'BEGIN { print v / 1e6 }')" \
    "$(awk -v v="$rules" 'BEGIN { print v / 1e6 }')" "$(awk -v v="${window[$name]}" 'BEGIN { print v / 1e6 }')" \
    "$(awk -v v="${window[$name]}" -v m="${moves[$name]}" 'BEGIN { print v / m / 1e3 }')"
done
if [ -n "$other" ]; then
  cmp -s "$scratch/this.rules.record" "$scratch/other.rules.record" || echo "(the two builds played different games)"
  awk -v a="${window[other]}" -v b="${window[this]}" 'BEGIN { printf "window instructions: other / this = %.2f\n", a / b }'
fi

echo "where the window's instructions go, k a move (inclusive; the parts overlap where one calls another):"
printf '  %-42s' part
for name in "${names[@]}"; do printf ' %8s' "$name"; done
echo
for entry in "${parts[@]}"; do
  function=${entry%%|*}
  printf '  %-42s' "${entry#*|}"
  for name in "${names[@]}"; do
    awk -v v="$(inclusive "$scratch/$name.window.out" "$function")" -v m="${moves[$name]}" \
      'BEGIN { printf " %8.1f", v / m / 1e3 }'
  done
  echo
done
