#!/usr/bin/env bash
# The main job on the bundled sample match: sets up the machine, builds the command-line tool, and
# turns the T20 into its score-sheet (PDF) and its workbook (XLS) under build/main-job/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target stumpline -j "$(nproc)" >/dev/null

match="${1:-samples/t20-1239540.pdb}"
out=build/main-job
mkdir -p "$out"
name=$(basename "$match" .pdb)
build/linux/cli/stumpline pdf "$match" -o "$out/$name.pdf"
build/linux/cli/stumpline xls "$match" -o "$out/$name.xls"
echo "score-sheet: $out/$name.pdf"
echo "workbook:    $out/$name.xls"
