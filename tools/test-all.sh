#!/usr/bin/env bash
# Builds every preset and runs every test: the portable core natively and in WebAssembly with the
# web page; the same tests and the Windows program under wine, on a display of its own and printing
# to a PDF printer; and the sanitizer build with short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

# The web page: the core's suites in WebAssembly under node, its drawing calls against the native
# build's, and the page in headless Chromium (puppeteer-core at the version the lock file pins).
npm ci --prefix tests/web --no-audit --no-fund
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

source tools/cups-env.sh
source tools/wine-env.sh
cmake --preset win64
cmake --build --preset win64 -j "$jobs"
# One at a time: the Windows tests find their dialogs among all windows on the display.
ctest --preset win64

cmake --preset clang-san
cmake --build --preset clang-san -j "$jobs"
ctest --preset clang-san -j "$jobs"
bash tools/fuzz.sh 60

# The tests of work on several threads under ThreadSanitizer: only their own targets are built.
cmake --preset clang-tsan
cmake --build --preset clang-tsan -j "$jobs"
ctest --preset clang-tsan
