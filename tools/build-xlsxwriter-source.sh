#!/usr/bin/env bash
# Sourced by the scripts that build libxlsxwriter (needs $root and $deps). Debian's source package
# with our mends from tools/patches/ applied: xlsxwriter_source DEST unpacks it afresh into DEST;
# xlsxwriter_built PREFIX tells whether PREFIX holds a build with exactly these mends, and
# xlsxwriter_mark PREFIX records that it does once the build is installed. A build made before a
# mend was added, or with none, is made again.

source "$root/tools/debian-source.sh"

xlsxwriter_patches=("$root"/tools/patches/libxlsxwriter-*.patch)

xlsxwriter_patches_sum() {
  cat "${xlsxwriter_patches[@]}" | sha256sum | cut -d' ' -f1
}

xlsxwriter_source() {
  local dest="$1"
  debian_source libxlsxwriter "$dest"
  local patch
  for patch in "${xlsxwriter_patches[@]}"; do
    patch -d "$dest" -p1 --forward --quiet < "$patch"
  done
}

xlsxwriter_built() {
  local prefix="$1"
  [ -f "$prefix/lib/libxlsxwriter.a" ] && [ -f "$prefix/include/xlsxwriter.h" ] &&
    [ "$(cat "$prefix/patches.sha256" 2>/dev/null)" = "$(xlsxwriter_patches_sum)" ]
}

xlsxwriter_mark() {
  xlsxwriter_patches_sum > "$1/patches.sha256"
}
