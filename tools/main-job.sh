#!/usr/bin/env bash
# The main job on the bundled sample match: sets up the machine, builds the command-line tool,
# turns the T20 into its score-sheet (PDF) and its workbook (XLS) under build/main-job/, then
# builds the Windows viewer and starts it under wine when there is a display.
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

# The viewer itself: a Windows program, run under wine where there is a display. It starts in
# samples/, so File, Open shows the sample matches.
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target stumpline_viewer -j "$(nproc)" >/dev/null
viewer="$PWD/build/win64/shell/StumplineViewer.exe"
echo "viewer:      $viewer"
if [ -n "${DISPLAY:-}" ]; then
  (cd samples && WINEDEBUG=-all wine "$viewer")
else
  echo "No display here. In an X session run: (cd samples && wine $viewer)"
fi
