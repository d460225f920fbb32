#!/usr/bin/env bash
# Soaks the game: plays many whole games in a row in one process with the automatic player (the game
# script's games, each followed by a fresh game scene), with random taps and drags between the steps on
# places where nothing takes the press. After each game it checks that every step happened, that the
# game holds no more objects, sound channels or textures than the games before and that resident
# memory has stayed flat; offscreen it also looks at the picture now and then (never one flat colour)
# and saves those looks as screenshots. It prints the games played, the seed and the memory at the start
# and the end; a failed run prints its seed and the command that plays it again alike. Not part of the
# test suite or CI (1,000 games take minutes).
#
#   scripts/soak.sh [--offscreen] [--games N] [--seed S] [--shots DIR]
#       headless and 1,000 games by default; --offscreen 50 games, looks saved in build/soak-shots
#       unless --shots names another folder. PIZZA_BUILD_DIR picks the build (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=--headless
games=
seed=
shots=
while [ $# -gt 0 ]; do
  case "$1" in
    --offscreen) mode=--offscreen ;;
    --headless) mode=--headless ;;
    --games) games=${2:?--games needs a number}; shift ;;
    --seed) seed=${2:?--seed needs a number}; shift ;;
    --shots) shots=${2:?--shots needs a folder}; shift ;;
    *) echo "soak: unknown option '$1' (known: --offscreen --headless --games N --seed S --shots DIR)" >&2
       exit 2 ;;
  esac
  shift
done
build=${PIZZA_BUILD_DIR:-build/release}

scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPIZZA_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target pizza >/dev/null

# The seed is chosen here when none is given, so that it can be printed with any failure.
seed=${seed:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
args=("$mode" --autoplay soak --seed "$seed")
[ -n "$games" ] && args+=(--games "$games")
if [ "$mode" = --offscreen ]; then
  shots=${shots:-build/soak-shots}
  rm -rf "$shots"
  args+=(--shots "$shots")
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
set +e
"$build/src/app/pizza" "${args[@]}" >"$log" 2>&1
code=$?
set -e
# Every step's line would make hundreds of thousands: the run's first line, the holdings of the first
# two games and the last one, the summary, and whatever went wrong are enough.
grep -m1 -E "^autoplay soak: [0-9]+ games" "$log" || true
holds=$(grep -E "^autoplay soak: soak game [0-9]+: what the game holds" "$log" || true)
if [ -n "$holds" ]; then
  { head -n2 <<<"$holds"; tail -n1 <<<"$holds"; } | uniq
fi
grep -E "^autoplay soak: (the soak is over|every step happened)" "$log" || true
grep -v "^autoplay soak: " "$log" || true
if [ "$code" -ne 0 ]; then
  echo "soak: FAILED (exit $code) with seed $seed; play it again alike with:" >&2
  replay="scripts/soak.sh $mode --seed $seed"
  [ -n "$games" ] && replay+=" --games $games"
  echo "  $replay" >&2
  exit 1
fi
[ "$mode" = --offscreen ] && echo "soak: looks saved in $shots"
echo "soak: passed with seed $seed"
