#!/usr/bin/env bash
# Redraws every picture in assets/ with the generator in this folder.
#   tools/gen-assets/regenerate.sh    (build folder: build-gen-assets, or $KELVORA_GEN_BUILD_DIR)
# Needs libjpeg62-turbo-dev and libimagequant-dev besides Qt.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${KELVORA_GEN_BUILD_DIR:-$root/build-gen-assets}
cmake -S "$root" -B "$build_dir" -G Ninja -DKELVORA_BUILD_ASSET_GENERATOR=ON -DKELVORA_BUILD_UI=OFF \
  -DKELVORA_BUILD_TOOLS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_dir" --target regenerate-assets
