#!/usr/bin/env bash
# Builds every test (with AddressSanitizer and UndefinedBehaviorSanitizer unless PIZZA_SANITIZE=OFF,
# warnings as errors unless PIZZA_WERROR=OFF) and runs the whole suite: unit, headless integration and
# offscreen rendering tests. The benchmarks are not built here: the suite does not run them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

build=${PIZZA_BUILD_DIR:-build/test}
sanitize=${PIZZA_SANITIZE:-ON}
werror=${PIZZA_WERROR:-ON}
jobs=$(nproc)

# Line tables (-g1) are all the sanitizers' reports need, and build a quarter faster than full debug info.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPIZZA_SANITIZE="$sanitize" \
  -DPIZZA_WERROR="$werror" -DPIZZA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600
