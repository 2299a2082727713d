#!/usr/bin/env bash
# Renders every sample match, handheld files and Cricsheet matches alike (the three PDFs, every
# page of each view as PNG, both workbooks and the JSON), with the command-line tool of an earlier
# commit and with the one of this tree, and compares the files byte for byte; only the PDFs'
# creation dates are left out. With --corpus the 240 real matches the build unpacks are done too.
# Exit 0 when everything is identical.
# Usage: bash tools/same-output.sh [--corpus] [COMMIT, default 51a7c95]
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=no
if [ "${1:-}" = --corpus ]; then
  corpus=yes
  shift
fi
base="${1:-51a7c95}"
work=build/same-output
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
rm -rf "$work"
mkdir -p "$work/base-src" "$work/base" "$work/now" "$work/matches"

git archive "$base" | tar -x -C "$work/base-src"
# The earlier tree builds on this tree's dependencies (libxlsxwriter, simdjson), made by setup.sh.
mkdir -p "$work/base-src/build"
ln -s "$PWD/build/deps" "$work/base-src/build/deps"
cmake -S "$work/base-src" -B "$work/base-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build "$work/base-build" --target stumpline -j "$jobs" >/dev/null
cmake --preset linux >/dev/null
cmake --build --preset linux --target stumpline -j "$jobs" >/dev/null

# A folder of matches for each source, as the sample handheld files share their names with the
# matches they were made from; links keep each file's time, which the XLSX gives as its date.
mkdir -p "$work/matches/handheld" "$work/matches/cricsheet"
ln -s "$PWD"/samples/*.pdb "$work/matches/handheld/"
ln -s "$PWD"/samples/matches/*.json "$work/matches/cricsheet/"
if [ "$corpus" = yes ]; then
  mkdir -p "$work/matches/corpus"
  ln -s "$PWD"/build/linux/corpus/cricsheet-dev/*.json "$work/matches/corpus/"
fi

# Every output of every match, into folder $2, with the tool $1.
render() {
  local tool=$1 dir=$2 source matches view flag
  for source in "$work"/matches/*; do
    matches=$dir/$(basename "$source")
    for view in detail summary charts; do
      flag=""
      [ "$view" != detail ] && flag=--$view
      "$tool" pdf "$source" $flag -j "$jobs" -o "$matches/$view-pdf"
      "$tool" png "$source" $flag --page all -j "$jobs" -o "$matches/$view-png"
    done
    "$tool" xls "$source" -j "$jobs" -o "$matches/xls"
    "$tool" xlsx "$source" -j "$jobs" -o "$matches/xlsx"
    "$tool" json "$source" -j "$jobs" -o "$matches/json"
  done
}

render "$work/base-build/cli/stumpline" "$work/base"
render build/linux/cli/stumpline "$work/now"

find "$work/base" "$work/now" -name '*.pdf' -exec sed -i -e 's|/CreationDate (D:[0-9Z+'"'"'-]*)|/CreationDate ()|' {} +

files=0
differ=0
while read -r name; do
  files=$((files + 1))
  if ! cmp -s "$work/base/$name" "$work/now/$name"; then
    echo "differs: $name"
    differ=$((differ + 1))
  fi
done < <(cd "$work/base" && find . -type f | sort)
extra=$(comm -13 <(cd "$work/base" && find . -type f | sort) <(cd "$work/now" && find . -type f | sort) | wc -l)
matches=$(find "$work/matches" -name '*.*' | wc -l)
echo "same-output: $matches matches, $files files compared against $base, $differ differ, $extra only in this tree"
[ "$differ" -eq 0 ] && [ "$extra" -eq 0 ]
