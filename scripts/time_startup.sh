#!/usr/bin/env bash
# Times the game's start: from launch to the first drawn frame of the intro. Each run is
# `pizza --offscreen --frames 1` with a fresh data folder (first launch: the settings file is written),
# timed from just before the program starts until it has drawn that frame and exited, so the figure is
# an upper bound (it includes the exit). Prints every run and the median and slowest.
#
#   scripts/time_startup.sh [RUNS]        # default 10 runs; PIZZA_BUILD_DIR picks the build (build/game),
#                                         # which is built before the runs
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=${PIZZA_BUILD_DIR:-build/game}
# The game is always brought up to date first, so that the figures are those of the sources as they
# stand; a build folder that exists keeps its configuration.
scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIZZA_TESTS=OFF -DPIZZA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target pizza >/dev/null
game="$build/src/app/pizza"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$game" --offscreen --frames 1 --data-dir "$data/warm" >/dev/null  # the file cache, not the game, is warmed
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$game" --offscreen --frames 1 --data-dir "$data/$i" >/dev/null
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  times+=("$ms")
  echo "run $i: $ms ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "launch to first drawn intro frame (and exit): median ${sorted[$(( runs / 2 ))]} ms, slowest ${sorted[$(( runs - 1 ))]} ms over $runs runs"
