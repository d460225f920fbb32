#!/usr/bin/env bash
# Measures the game at rest in a real window: the share of one CPU core and the memory it uses (resident,
# and where it lies) while the menu sits idle, with software rendering (Mesa's llvmpipe) at 1280x720. The game starts as a player
# starts it (intro, then the menu), is left alone until the menu has landed, then watched for a while.
# Without a display it runs under a virtual X server (Xvfb: `PIZZA_XVFB=1 scripts/setup.sh` installs it).
#
#   scripts/idle_cpu.sh [SECONDS]     # default 10 s watched; PIZZA_BUILD_DIR picks the build (build/game)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
settle=${PIZZA_SETTLE:-9}  # the intro and the menu's fly-ins
build=${PIZZA_BUILD_DIR:-build/game}
if [ ! -x "$build/src/app/pizza" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIZZA_TESTS=OFF -DPIZZA_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target pizza >/dev/null
fi
game="$build/src/app/pizza"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "idle_cpu: no display and no Xvfb; run PIZZA_XVFB=1 scripts/setup.sh" >&2; exit 1; }
  screen=99
  while [ -e "/tmp/.X11-unix/X$screen" ] || [ -e "/tmp/.X$screen-lock" ]; do screen=$((screen + 1)); done
  Xvfb ":$screen" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=":$screen"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$screen" ] && break; sleep 0.1; done
fi

export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" --size 1280x720 --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
sleep "$settle"
kill -0 "$game_pid" 2>/dev/null || { echo "idle_cpu: the game ended early:" >&2; cat "$work/game.log" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$game_pid/status"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s%N)
cores=$(awk -v t=$((after - before)) -v hz="$hz" -v ns=$((end - start)) 'BEGIN {printf "%.3f", t / hz / (ns / 1e9)}')
echo "idle menu at 1280x720, software rendering: $cores of a core over ${seconds} s, $(rss_mb) MB resident"
# Where the resident memory lies: the software renderer's code (its compiler, LLVM, is most of it), the
# game's own code, the other libraries, and memory written by the process (heap and anonymous maps:
# pictures on the "GPU", the window's buffers, the driver's working memory, the game's data).
awk '
  /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]"; next }
  /^Rss:/ {
    if (name ~ /libLLVM|_dri\.so|libgallium/) driver += $2
    else if (name ~ /\/pizza$/) game += $2
    else if (name ~ /^\//) libs += $2
    else written += $2
  }
  END { printf "  resident: %.1f MB renderer code, %.1f MB game code, %.1f MB other libraries, %.1f MB written (heap, pictures, buffers)\n",
        driver / 1024, game / 1024, libs / 1024, written / 1024 }' "/proc/$game_pid/smaps"
awk '/^(Pss|Private_Dirty):/ {printf "  %s %.1f MB", $1, $2 / 1024} END {print ""}' "/proc/$game_pid/smaps_rollup"
