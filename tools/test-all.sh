#!/usr/bin/env bash
# Builds every preset and runs every test: the portable core natively, the same tests and the
# Windows program under wine (on a display of its own), and the sanitizer build with a short
# fuzz run of the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

source tools/wine-env.sh
cmake --preset win64
cmake --build --preset win64 -j "$jobs"
ctest --preset win64 -j "$jobs"

cmake --preset clang-san
cmake --build --preset clang-san -j "$jobs"
ctest --preset clang-san -j "$jobs"
bash tools/fuzz.sh 60
