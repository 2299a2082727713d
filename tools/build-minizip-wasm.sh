#!/usr/bin/env bash
# Builds minizip's archive reader for the web page (WebAssembly, Debian's emscripten) from Debian's
# own source package, as a static library against the zlib built for the page. Runs once: a
# finished prefix is left alone.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/deps"
prefix="$deps/minizip-wasm"
zlib_prefix="$deps/xlsxwriter-wasm"

if [ -f "$prefix/lib/libminizip.a" ] && [ -f "$prefix/include/minizip/unzip.h" ]; then
  echo "setup: minizip for WebAssembly present in $prefix"
  exit 0
fi

. "$root/tools/debian-source.sh"
# emcc's optimised builds run its tools under the machine's node, which finds them here.
export NODE_PATH=/usr/share/nodejs

src_dir="$deps/src"
debian_source minizip "$src_dir/minizip"

# Only the reader, as for the Windows program: the workbook's libxlsxwriter brings its own zip writer.
build="$src_dir/minizip/build-wasm"
mkdir -p "$build" "$prefix/lib" "$prefix/include/minizip"
for file in unzip ioapi; do
  emcc -O2 -c "$src_dir/minizip/$file.c" -I"$src_dir/minizip" -I"$zlib_prefix/include" -o "$build/$file.o"
done
rm -f "$prefix/lib/libminizip.a"
emar rcs "$prefix/lib/libminizip.a" "$build/unzip.o" "$build/ioapi.o"
cp "$src_dir/minizip/"{unzip.h,ioapi.h,crypt.h} "$prefix/include/minizip/"
echo "setup: built minizip for WebAssembly into $prefix"
