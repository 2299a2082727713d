#!/usr/bin/env bash
# Builds the web page into build/web/site/ and serves it on http://127.0.0.1:8080 until stopped.
# The folder is the whole site: it can be copied to any static host as it is; each file's .br and .gz
# beside it are handed out to a browser that takes them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset web > /dev/null
cmake --build --preset web -j "$(nproc)" --target stumpline_site
port="${STUMPLINE_WEB_PORT:-8080}"
echo "Stumpline Viewer: http://127.0.0.1:$port/"
exec python3 tools/web-serve.py "$port" build/web/site
