#!/usr/bin/env bash
# Checks that every picture of the kit loads and draws through SDL2_image (the game's loader).
# usage: scripts/art/check_sdl_image.sh [BUILD_DIR]     (default build-art; needs gcc and libsdl2-image-dev)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/build-art}"
mkdir -p "$OUT"
gcc -O2 "$ROOT/scripts/art/check_sdl_image.c" -o "$OUT/check_sdl_image" $(pkg-config --cflags --libs SDL2_image sdl2)
find "$ROOT/assets" -name '*.svg' -not -path '*/scenes/*' -not -path '*/prefabs/*' -not -path '*/locale/*' \
    -print0 | sort -z | xargs -0 "$OUT/check_sdl_image"
