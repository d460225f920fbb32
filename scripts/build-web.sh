#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly + WebGL) into a folder any static web server can serve:
# index.html, the program (pizza.js, pizza.wasm) and its packed assets (pizza.data).
#
# SDL2, SDL2_image (PNG, SVG), SDL2_mixer (OGG), SDL2_ttf and FreeType are compiled with emscripten from
# Debian's own source packages, once, into a cache folder that later runs reuse (the first run takes a
# few minutes, nearly all of it SDL2's configure step). Nothing is downloaded but from Debian's archive.
#
#   PIZZA_WEB_CACHE  the library cache (default: ~/.cache/pizza-web)
#   PIZZA_WEB_BUILD  the game's build folder (default: build/web); the site is its "site" subfolder
#   PIZZA_WEB_TYPE   the game's build type (default: Release)
#   --libs-only      stop after the libraries
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh --web

libs_only=0
for arg in "$@"; do
  case "$arg" in
    --libs-only) libs_only=1 ;;
    *) echo "build-web: unknown option '$arg' (known: --libs-only)" >&2; exit 2 ;;
  esac
done

cache=${PIZZA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pizza-web}
build=${PIZZA_WEB_BUILD:-build/web}
build_type=${PIZZA_WEB_TYPE:-Release}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

# Debian's emcc runs its JavaScript optimiser with node, which needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emver=$(emcc -dumpversion)
prefix=$cache/emscripten-$emver
mkdir -p "$cache/src" "$cache/logs" "$prefix"

common_flags=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  # emscripten ships a stand-in SDL2 config that pulls SDL from the network: point at our own build.
  -DSDL2_DIR="$prefix/lib/cmake/SDL2")

sdl2_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
freetype_flags=(-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON)
# PNG by the bundled stb_image, SVG by the bundled nanosvg: no libpng or zlib to build.
image_flags=(-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_VENDORED=OFF
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF)
# OGG by the bundled stb_vorbis.
mixer_flags=(-DSDL2MIXER_VORBIS=STB -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF)
ttf_flags=(-DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2")

source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# build_library PACKAGE FLAGS...: fetches PACKAGE's Debian source, builds and installs it into the
# prefix, unless the prefix already holds that version built with the same flags.
build_library() {
  local pkg=$1
  shift
  local version stamp key log
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "build-web: no source package '$pkg' (did setup.sh --web run?)" >&2; return 1; }
  key="$version $(printf '%s\n' "$@" | sha256sum | cut -c1-16)"
  stamp=$prefix/.built-$pkg
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
    return 0
  fi
  log=$cache/logs/$pkg.log
  echo "build-web: building $pkg $version for the web (log: $log)"
  local start=$SECONDS
  if ! build_library_steps "$pkg" "$version" "$@" >"$log" 2>&1; then
    echo "build-web: building $pkg failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  echo "$key" >"$stamp"
  echo "build-web: $pkg built in $((SECONDS - start)) s"
}

build_library_steps() {
  local pkg=$1 version=$2
  shift 2
  local fetch=$cache/src/$pkg-$version
  if [ ! -f "$fetch/.fetched" ]; then
    rm -rf "$fetch"
    mkdir -p "$fetch"
    (cd "$fetch" && apt-get source -qq --only-source "$pkg=$version")
    touch "$fetch/.fetched"
  fi
  local src
  src=$(find "$fetch" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  rm -rf "$cache/build/$pkg"
  emcmake cmake -S "$src" -B "$cache/build/$pkg" "${common_flags[@]}" "$@"
  cmake --build "$cache/build/$pkg" -j"$jobs"
  cmake --install "$cache/build/$pkg"
  rm -rf "$cache/build/$pkg"
}

# SDL2_image's installed config looks for libjpeg and libpng even when the stb backend decodes both and
# nothing links them; with no such packages for the web, the lookups would fail the game's configure.
patch_image_config() {
  local config=$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake
  [ -f "$config" ] || return 0
  sed -i -E 's/^if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$config"
}

build_libraries() {
  local start=$SECONDS pids=() failed=0
  # FreeType needs nothing else, so it builds while SDL2 runs its long configure step.
  build_library freetype "${freetype_flags[@]}" &
  pids+=($!)
  build_library libsdl2 "${sdl2_flags[@]}" || failed=1
  wait "${pids[@]}" || failed=1
  [ "$failed" = 0 ] || return 1
  pids=()
  build_library libsdl2-image "${image_flags[@]}" &
  pids+=($!)
  build_library libsdl2-mixer "${mixer_flags[@]}" &
  pids+=($!)
  build_library libsdl2-ttf "${ttf_flags[@]}" || failed=1
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || return 1
  patch_image_config
  [ $((SECONDS - start)) -gt 1 ] && echo "build-web: libraries ready in $((SECONDS - start)) s ($prefix)"
  return 0
}

build_libraries
[ "$libs_only" = 1 ] && exit 0

start=$SECONDS
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$build_type" -DPIZZA_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j"$jobs" --target pizza platform_check
site=$build/site
echo "build-web: game built in $((SECONDS - start)) s: $site"
for f in index.html pizza.js pizza.wasm pizza.data; do
  [ -f "$site/$f" ] || { echo "build-web: $site/$f is missing" >&2; exit 1; }
done
du -cb "$site"/index.html "$site"/pizza.{js,wasm,data} |
  awk '{ printf "build-web:   %-28s %8.1f KB\n", ($2 == "total" ? "what a browser downloads" : $2), $1 / 1024 }'
