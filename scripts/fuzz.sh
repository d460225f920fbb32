#!/usr/bin/env bash
# Fuzzes each reader of the game's files with libFuzzer (under AddressSanitizer and
# UndefinedBehaviorSanitizer) for a given time, starting from a corpus of the project's own files and the
# reproducers of faults found before (fuzz/seeds, fuzz/reproducers). Fails on any finding, which is kept
# in build/fuzz/findings/<target>/ and can be replayed with `build/fuzz/fuzz/<target> <file>`.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   # default 60 seconds for each of: scene prefab settings
#                                           # locale records sprite
# Needs Clang (scripts/setup.sh installs it); PIZZA_BUILD_DIR picks the build (build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene prefab settings locale records sprite)
build=${PIZZA_BUILD_DIR:-build/fuzz}

scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Light optimisation and line tables: quick to build, and enough for the sanitizers' reports.
  CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DPIZZA_FUZZ=ON -DPIZZA_TESTS=OFF -DPIZZA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}" >/dev/null

# Seeds: the files each reader meets in the game and in the tests.
seeds_of() {
  case "$1" in
    scene) ls assets/scenes/*.json tests/*/fixtures/scenes/*.json ;;
    prefab) find assets/prefabs tests/*/fixtures/prefabs -name '*.json' ;;
    settings) ls fuzz/seeds/settings/* ;;
    locale) find assets/locale tests/*/fixtures/locale -name '*.json' ;;
    records) ls fuzz/seeds/records/* fuzz/seeds/settings/* assets/StoreLinks.json assets/locale/*.json ;;
    sprite) ls tests/platform/fixtures/sprites/*.svg ;;
  esac
}

# Nested far deeper than any file of the game may be.
deep() {
  local open=$1 close=$2 inner=$3
  printf '%s' "$(printf "%${4}s" | sed "s/ /$open/g")$inner$(printf "%${4}s" | sed "s/ /$close/g")"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  while read -r seed; do
    [ -z "$seed" ] && continue
    if [ "$target" = sprite ] && [ -f "${seed%.svg}.sprite.json" ]; then
      { cat "$seed"; printf '\0'; cat "${seed%.svg}.sprite.json"; } >"$corpus/seed-$(basename "$seed")"
    else
      cp "$seed" "$corpus/seed-$(basename "$seed")"
    fi
  done < <(seeds_of "$target")
  [ -d "fuzz/reproducers/$target" ] && cp fuzz/reproducers/"$target"/* "$corpus/"
  case "$target" in
    scene) deep '{"name":"N","children":[' ']}' '{"name":"N"}' 300 | sed 's/^/{"objects":[/; s/$/]}/' >"$corpus/deep-children" ;;
    prefab) deep '{"name":"N","children":[' ']}' '{"name":"N"}' 300 >"$corpus/deep-children" ;;
    settings | records) deep '[' ']' '' 300 | sed 's/^/{"lang":/; s/$/}/' >"$corpus/deep-value" ;;
  esac

  echo "fuzz: $target for ${seconds}s"
  log="$build/findings/$target.log"
  if "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    echo "fuzz: $target: no finding in ${runs:-?} runs ($cov, corpus $(ls "$corpus" | wc -l) inputs)"
  else
    echo "fuzz: $target: FINDING (see $log and $findings/)" >&2
    grep -E 'ERROR|SUMMARY|runtime error|==[0-9]+==' "$log" | head -n 5 >&2 || true
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in: ${failed[*]}" >&2
  exit 1
fi
