#!/usr/bin/env bash
# The web build's test: builds the web version (scripts/build-web.sh; the libraries take a few minutes
# the first time, then come from the cache) and the desktop program, serves the site on 127.0.0.1 and
# plays it in headless Chromium (software WebGL): the automatic player's menu script with its result in
# the console and the page title, the menu on screen and drawn as on the desktop, the settings kept
# across a reload, sound after the first tap, the canvas following the window and its pixel ratio.
# Prints each check and the measured figures; exits 0 only when every check held.
#   PIZZA_WEB_SHOTS  where the screenshots go (default: build/web/test-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh

desktop_build=${PIZZA_BUILD_DIR:-build/game}
echo "test-web: building the desktop program for the comparison ($desktop_build)"
cmake -S . -B "$desktop_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIZZA_TESTS=OFF -DPIZZA_BENCH=OFF >/dev/null
cmake --build "$desktop_build" -j"$(nproc)" --target pizza >/dev/null

site=${PIZZA_WEB_BUILD:-build/web}/site
shots=${PIZZA_WEB_SHOTS:-build/web/test-shots}
log=$(mktemp)
python3 scripts/web_server.py "$site" --port 0 --quiet >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q '^serving ' "$log" && break
  sleep 0.1
done
url=$(sed -n 's/^serving //p' "$log")
[ -n "$url" ] || { echo "test-web: the server did not start: $(cat "$log")" >&2; exit 1; }
echo "test-web: $site served at $url"
# Debian's python3, which has the modules setup.sh installed (websocket, PIL).
/usr/bin/python3 scripts/test_web.py "$url" "$shots" --desktop "$desktop_build/src/app/pizza"
