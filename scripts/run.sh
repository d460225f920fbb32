#!/usr/bin/env bash
# Builds the game and starts it: in a window when there is a display, otherwise offscreen for a few
# seconds, saving a screenshot of the last frame. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=${PIZZA_BUILD_DIR:-build/game}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIZZA_TESTS=OFF -DPIZZA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target pizza

game="$build/src/app/pizza"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
shot="$build/screenshot.png"
echo "No display found: running the game offscreen for 5 seconds."
"$game" --offscreen --frames 300 --screenshot "$shot" "$@"
echo "Screenshot of the last frame: $shot"
