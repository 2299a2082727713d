#!/usr/bin/env bash
# The web page's benchmarks in Debian's headless Chromium: load to first page, ready from the
# service worker's cache offline, redraw at 150 dpi and at a phone's size, the core's size and the
# site's load compressed. Builds the site first.
set -euo pipefail
cd "$(dirname "$0")/.."
npm ci --prefix tests/web --no-audit --no-fund > /dev/null
cmake --preset web > /dev/null
cmake --build --preset web -j "$(nproc)" --target stumpline_site > /dev/null
node --no-experimental-fetch tests/web/web_bench.mjs build/web/site "${1:-samples/test-1249875.pdb}"
