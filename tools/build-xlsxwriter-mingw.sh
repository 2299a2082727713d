#!/usr/bin/env bash
# Builds libxlsxwriter for the Windows program from Debian's own source package with our mends, as a
# static library against Debian's mingw-w64 zlib. Runs once: a finished prefix with the same mends is
# left alone.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/deps"
prefix="$deps/xlsxwriter-mingw"
source "$root/tools/build-xlsxwriter-source.sh"

if xlsxwriter_built "$prefix"; then
  echo "setup: libxlsxwriter for mingw-w64 present in $prefix"
  exit 0
fi

src_dir="$deps/src"
xlsxwriter_source "$src_dir/libxlsxwriter"
cd "$src_dir"

# The bundled minizip and tmpfileplus are built in; Windows' tmpfile() wants the drive's root.
# Each thread allocates from a heap of its own: the process heap has one lock.
cmake -S libxlsxwriter -B libxlsxwriter/build-mingw -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_STANDARD_TMPFILE=OFF -DUSE_THREAD_HEAPS=ON > /dev/null
cmake --build libxlsxwriter/build-mingw -j6 > /dev/null
cmake --install libxlsxwriter/build-mingw > /dev/null
xlsxwriter_mark "$prefix"
echo "setup: built libxlsxwriter for mingw-w64 into $prefix"
