#!/usr/bin/env bash
# Checks that a long offscreen run does not pile up memory: plays the menu offscreen (as
# `pizza --offscreen --scene Menu` does) for 5,000 frames and fails when resident memory grows by 20 MB
# or more between frame 500 and frame 5,000. Not part of the test suite (it takes a minute or two, and
# the sanitizers' own bookkeeping would blur the figure).
#
#   scripts/check_offscreen_memory.sh      # PIZZA_BUILD_DIR picks the build (build/memory);
#                                          # PIZZA_MEMORY_SCENE another scene than the menu
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PIZZA_BUILD_DIR:-build/memory}
scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIZZA_TESTS=OFF -DPIZZA_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target offscreen_memory_bench >/dev/null

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$("$build/bench/offscreen_memory_bench" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
if grep -q "ERROR OCCURRED" <<<"$out"; then
  echo "check_offscreen_memory: FAILED" >&2
  exit 1
fi
echo "check_offscreen_memory: passed (growth below 20 MB)"
