#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev  # the second compiler every build is checked with, and libFuzzer (scripts/fuzz.sh)
  fonts-comic-neue
)
if [ "${PIZZA_ASSET_TOOLS:-0}" = 1 ]; then
  # Only needed to remake the art and sound kit, not to build or play.
  packages+=(sox libsox-fmt-all librsvg2-bin python3 python3-fonttools)
fi
if [ "${PIZZA_XVFB:-0}" = 1 ]; then
  # Only needed to measure the game in a window on a machine without a display (scripts/idle_cpu.sh).
  packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
