#!/usr/bin/env bash
# Builds the game and starts it: in a window when there is a display. Without one, a plain run plays the
# intro offscreen until the menu has landed and saves a screenshot of it; options that say how to run
# (--help, --headless, --offscreen, --autoplay, --screenshot, --frames) are passed on as they are, drawing
# offscreen where drawing is needed. Extra arguments go to the program (see --help).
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

has() {
  local wanted=$1
  shift
  for arg in "$@"; do
    [ "$arg" = "$wanted" ] && return 0
  done
  return 1
}

if has --help "$@" || has --headless "$@" || has --offscreen "$@"; then
  exec "$game" "$@"
fi
if has --autoplay "$@" || has --screenshot "$@" || has --frames "$@"; then
  echo "No display found: drawing offscreen."
  exec "$game" --offscreen "$@"
fi

# The intro takes 2.5 s and the menu's pictures have all landed 2.6 s after it opens: 6 s of game time.
shot="$build/screenshot.png"
rm -f "$shot"
echo "No display found: running the game offscreen until the menu has landed."
"$game" --offscreen --frames 360 --screenshot "$shot" "$@"
if [ -f "$shot" ]; then
  echo "Screenshot of the menu: $shot"
fi
