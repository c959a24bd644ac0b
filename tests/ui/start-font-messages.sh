#!/usr/bin/env bash
# Without a display, and with a font configuration that fontconfig cannot
# read: the font configuration loads on a thread of its own while Qt looks
# for a display, and the no-display line must wait for it. Every start prints
# fontconfig's complaints whole, then the game's line, and ends with status 1.
# Many starts, some at once, as the fault was a race.
#   start-font-messages.sh path/to/kelvora
set -u
kelvora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts</dir>\n' >"$work/broken.conf"
# What fontconfig says about it, from a program of its own.
FONTCONFIG_FILE=$work/broken.conf fc-list >/dev/null 2>"$work/expected" || true
grep -q 'Fontconfig error' "$work/expected" || { echo "fontconfig did not complain:"; cat "$work/expected"; exit 1; }
line='kelvora: no display could be opened; set DISPLAY'

for start in $(seq 100); do
  {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE FONTCONFIG_FILE="$work/broken.conf" \
      "$kelvora" >"$work/$start.out" 2>&1 </dev/null
    echo $? >"$work/$start.status"
  } &
  [ $((start % 10)) -eq 0 ] && wait
done
wait

failures=0
for start in $(seq 100); do
  out=$work/$start.out
  if [ "$(cat "$work/$start.status")" != 1 ] || ! diff -q <(head -n -1 "$out") "$work/expected" >/dev/null ||
     [ "$(tail -n 1 "$out" | cut -c1-${#line})" != "$line" ]; then
    failures=$((failures + 1))
    [ $failures -le 3 ] && { echo "start $start (status $(cat "$work/$start.status")):"; sed 's/^/    /' "$out"; }
  fi
done
[ $failures -eq 0 ] || { echo "$failures of 100 starts lost or cut fontconfig's complaints"; exit 1; }
echo "ok: 100 starts, fontconfig's complaints whole and before the no-display line"
