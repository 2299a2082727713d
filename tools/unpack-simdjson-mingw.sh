#!/usr/bin/env bash
# Unpacks simdjson's single-file form (simdjson.h and simdjson.cpp) from Debian's own source package
# for every program, each of which compiles it with the rest (cmake/Simdjson.cmake). Runs once: a
# present folder is left alone. DEPS names another deps folder than build/deps.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${DEPS:-$root/build/deps}"
dest="$deps/simdjson"

if [ -f "$dest/simdjson.cpp" ] && [ -f "$dest/simdjson.h" ]; then
  echo "setup: simdjson's source present in $dest"
  exit 0
fi

. "$root/tools/debian-source.sh"

src_dir="$deps/src"
debian_source simdjson "$src_dir/simdjson"
mkdir -p "$dest"
cp "$src_dir"/simdjson/singleheader/simdjson.{h,cpp} "$src_dir"/simdjson/LICENSE "$dest/"
rm -rf "$src_dir/simdjson"
echo "setup: unpacked simdjson's source into $dest"
