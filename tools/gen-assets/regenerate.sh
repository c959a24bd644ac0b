#!/usr/bin/env bash
# Redraws every picture in assets/ with the generator in this folder.
#   tools/gen-assets/regenerate.sh    (build folder: build-gen-assets, or $KELVORA_GEN_BUILD_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${KELVORA_GEN_BUILD_DIR:-$root/build-gen-assets}
cmake -S "$root/tools/gen-assets" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target kelvora-gen-assets
"$build_dir/kelvora-gen-assets" "$root/assets"
