#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test.
# Quiet and quick when everything is already there.
#   --web (or PIZZA_WEB=1)  also what the browser build needs: emscripten, Chromium for its test, and
#                           the archive's source entries so build-web.sh can fetch SDL's sources.
set -euo pipefail

web="${PIZZA_WEB:-0}"
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    *) echo "setup: unknown option '$arg' (known: --web)" >&2; exit 2 ;;
  esac
done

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

if [ "$web" = 1 ]; then
  # The web build compiles SDL and its add-ons from Debian's source packages (apt-get source needs
  # dpkg-dev); its test serves the page with python3, drives Debian's Chromium through python3-websocket
  # and compares pictures with python3-pil.
  packages+=(emscripten binaryen dpkg-dev chromium python3 python3-websocket python3-pil)
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# Source entries mirroring the machine's own Debian entries (same archives and suites), so that
# `apt-get source` works. Only Debian's archive is mirrored; other repositories are left alone.
deb_src_file=/etc/apt/sources.list.d/pizza-deb-src.sources
need_update=0
add_debian_source_entries() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources'; then
    # Entries without their lists yet (an update that never ran): fetch the lists.
    apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Package:' || need_update=1
    return 0
  fi
  local entries
  entries="$(debian_source_entries)"
  if [ -z "$entries" ]; then
    echo "setup: no Debian archive entry found in /etc/apt to mirror as a source entry" >&2
    return 1
  fi
  [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null &&
    { echo "setup: need root or sudo to write $deb_src_file" >&2; exit 1; }
  echo "setup: adding Debian source entries in $deb_src_file"
  printf '%s\n' "$entries" | "${as_root[@]}" tee "$deb_src_file" >/dev/null
  need_update=1
}
# Prints deb-src stanzas for the deb822 stanzas and one-line entries that point at Debian's archive.
debian_source_entries() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$deb_src_file" ] || continue
    awk -v RS= -v ORS='\n\n' '
      /(^|\n)Types:[^\n]*deb/ && /debian-archive-keyring|\/debian(-security)?\/?(\n|$| )/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" && $0 ~ /\/debian(-security)?\/? / {
      $1 = ""; sub(/^ /, ""); print "Types: deb-src"; key = ""
      if ($1 ~ /^\[/) {
        if (match($0, /signed-by=[^] ]+/)) key = substr($0, RSTART + 10, RLENGTH - 10)
        sub(/^\[[^]]*\] */, "")
      }
      split($0, w, " "); print "URIs: " w[1]; print "Suites: " w[2]
      comps = w[3]; for (i = 4; i in w; i++) comps = comps " " w[i]
      print "Components: " comps; if (key != "") print "Signed-By: " key; print "" }' "$f"
  done
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ "$web" = 1 ] && add_debian_source_entries
[ ${#missing[@]} -eq 0 ] && [ "$need_update" = 0 ] && exit 0

if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
