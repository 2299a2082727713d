#!/usr/bin/env bash
# Builds zlib and libxlsxwriter for the web page (WebAssembly, Debian's emscripten) from Debian's own
# source packages, libxlsxwriter with our mends, as static libraries. Runs once: a finished prefix with
# the same mends is left alone.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/deps"
prefix="$deps/xlsxwriter-wasm"
source "$root/tools/build-xlsxwriter-source.sh"

if xlsxwriter_built "$prefix" && [ -f "$prefix/lib/libz.a" ]; then
  echo "setup: zlib and libxlsxwriter for WebAssembly present in $prefix"
  exit 0
fi

work="$deps/src-wasm"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
# emcc's optimised links run its tools under the machine's node, which finds them here.
export NODE_PATH=/usr/share/nodejs

# The source of the zlib the machine has installed, else the mirror's: a security update's source
# may not be on the mirror.
# Its C files are compiled directly, as its own CMake set-up fails under emcmake; its configure
# would have said that unistd.h is there.
zlib_version="$(dpkg-query -W -f='${Version}' zlib1g)"
debian_source "zlib=$zlib_version" "$work/zlib" || debian_source zlib "$work/zlib"
rm -rf "$work/zlib-obj" && mkdir -p "$work/zlib-obj"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$work/zlib/$c.c" -o "$work/zlib-obj/$c.o"
done
rm -f "$prefix/lib/libz.a"
emar rcs "$prefix/lib/libz.a" "$work"/zlib-obj/*.o
cp "$work/zlib/zlib.h" "$work/zlib/zconf.h" "$prefix/include/"

# The bundled minizip and tmpfileplus are built in. zlib's headers share the prefix's include
# folder, so an earlier build's libxlsxwriter headers go first: they would shadow the new ones.
rm -rf "$prefix/include/xlsxwriter" "$prefix/include/xlsxwriter.h"
xlsxwriter_source "$work/libxlsxwriter"
emcmake cmake -S "$work/libxlsxwriter" -B "$work/libxlsxwriter/build-wasm" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_STANDARD_TMPFILE=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" > /dev/null
cmake --build "$work/libxlsxwriter/build-wasm" -j6 > /dev/null
cmake --install "$work/libxlsxwriter/build-wasm" > /dev/null
xlsxwriter_mark "$prefix"
echo "setup: built zlib and libxlsxwriter for WebAssembly into $prefix"
