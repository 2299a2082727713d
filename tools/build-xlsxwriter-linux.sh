#!/usr/bin/env bash
# Builds libxlsxwriter for the Linux programs (the linux and clang presets) from Debian's own source
# package with our mends, as a static library against the machine's zlib and minizip, as Debian
# builds it, its temporary files kept in memory. Runs once: a finished prefix with the same mends
# is left alone.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/deps"
prefix="$deps/xlsxwriter-linux"
source "$root/tools/build-xlsxwriter-source.sh"

if xlsxwriter_built "$prefix"; then
  echo "setup: libxlsxwriter for Linux present in $prefix"
  exit 0
fi

src="$deps/src-linux/libxlsxwriter"
mkdir -p "$deps/src-linux"
xlsxwriter_source "$src"
cmake -S "$src" -B "$src/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
  -DUSE_SYSTEM_MINIZIP=ON -DUSE_STANDARD_TMPFILE=OFF -DUSE_MEMFD_TMPFILE=ON > /dev/null
cmake --build "$src/build" -j6 > /dev/null
cmake --install "$src/build" > /dev/null
xlsxwriter_mark "$prefix"
echo "setup: built libxlsxwriter for Linux into $prefix"
