#!/usr/bin/env bash
# Whether two builds show the same pixels: the window on an X display at
# scales 1, 1.5 and 2, after 6 and 40 moves by "Hint" and at the end of the
# "Auto" game that follows, as the server holds them (kelvora-move-cost
# --shots), compared by ImageMagick's `compare -metric AE` (differing pixels).
# A report: it ends with 0 whatever the figures. (Offscreen, Qt keeps the
# window at scale 1 whatever QT_SCALE_FACTOR says.)
#   DISPLAY=:99 tools/window-measure/same-pixels.sh build-dir other-build-dir [seed]
set -euo pipefail
: "${DISPLAY:?an X display}"
build=${1:?build directory}
other=${2:?other build directory}
seed=${3:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for scale in 1 1.5 2; do
  for name in this other; do
    dir=$build
    [ "$name" = other ] && dir=$other
    mkdir -p "$scratch/$scale/$name"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
      "$dir/tools/window-measure/kelvora-move-cost" window "$seed" --shots "$scratch/$scale/$name" >/dev/null 2>&1
  done
  for shot in after-6-moves after-40-moves end; do
    differing=$(compare -metric AE "$scratch/$scale/this/$shot.png" "$scratch/$scale/other/$shot.png" null: 2>&1 || true)
    echo "scale $scale, $shot: $differing pixels differ"
  done
done
