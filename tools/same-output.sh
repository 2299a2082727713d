#!/usr/bin/env bash
# Renders every sample match (detail and summary PDF, every page as PNG, the workbook) with the
# command-line tool of an earlier commit and with the one of this tree, and compares the files
# byte for byte; only the PDFs' creation dates are left out. Exit 0 when everything is identical.
# Usage: bash tools/same-output.sh [COMMIT, default 51a7c95]
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:-51a7c95}"
work=build/same-output
rm -rf "$work"
mkdir -p "$work/base-src" "$work/base" "$work/now"

git archive "$base" | tar -x -C "$work/base-src"
cmake -S "$work/base-src" -B "$work/base-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build "$work/base-build" --target stumpline -j "$(nproc)" >/dev/null
cmake --preset linux >/dev/null
cmake --build --preset linux --target stumpline -j "$(nproc)" >/dev/null

# The sheets and workbook of every sample, into folder $2, with the tool $1.
render() {
  local tool=$1 dir=$2 match name view pages page
  for match in samples/*.pdb; do
    name=$(basename "$match" .pdb)
    for view in detail summary; do
      local flag=""
      [ "$view" = summary ] && flag=--summary
      "$tool" pdf "$match" $flag -o "$dir/$name-$view.pdf"
      pages=$(pdfinfo "$dir/$name-$view.pdf" | awk '/^Pages:/ {print $2}')
      for page in $(seq "$pages"); do
        "$tool" png "$match" --page "$page" $flag -o "$dir/$name-$view-$page.png"
      done
    done
    "$tool" xls "$match" -o "$dir/$name.xls"
  done
}

render "$work/base-build/cli/stumpline" "$work/base"
render build/linux/cli/stumpline "$work/now"

for pdf in "$work"/base/*.pdf "$work"/now/*.pdf; do
  sed -i -e 's|/CreationDate (D:[0-9Z+'"'"'-]*)|/CreationDate ()|' "$pdf"
done

files=0
differ=0
for file in "$work"/base/*; do
  name=$(basename "$file")
  files=$((files + 1))
  if ! cmp -s "$file" "$work/now/$name"; then
    echo "differs: $name"
    differ=$((differ + 1))
  fi
done
extra=$(comm -13 <(ls "$work/base") <(ls "$work/now") | wc -l)
echo "same-output: $files files compared against $base, $differ differ, $extra only in this tree"
[ "$differ" -eq 0 ] && [ "$extra" -eq 0 ]
