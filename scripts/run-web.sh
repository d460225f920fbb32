#!/usr/bin/env bash
# Builds the web version of the game (scripts/build-web.sh; quick once its libraries are cached) and
# serves it on 127.0.0.1, printing the address to open in a browser. Ctrl-C stops the server.
#   PIZZA_WEB_PORT  the port (default 8080; 0 picks a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
site=${PIZZA_WEB_BUILD:-build/web}/site
echo "run-web: open the address below in a browser (add ?autoplay=menu to watch the automatic player)"
exec python3 scripts/web_server.py "$site" --port "${PIZZA_WEB_PORT:-8080}"
