#!/usr/bin/env bash
# The main job on the bundled sample match: sets up the machine, builds the command-line tool and
# nothing else, turns the T20 into its score-sheet (PDF) and its workbook (XLS) under
# build/main-job/, then, when there is a display, builds the Windows viewer and starts it under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target stumpline -j 8 >/dev/null

match="${1:-samples/t20-1239540.pdb}"
out=build/main-job
mkdir -p "$out"
name=$(basename "${match%.*}")
build/linux/cli/stumpline pdf "$match" -o "$out/$name.pdf"
build/linux/cli/stumpline xls "$match" -o "$out/$name.xls"
echo "score-sheet: $out/$name.pdf"
echo "workbook:    $out/$name.xls"

# The viewer itself is a Windows program, run under wine; it is cross-built only where there is a
# display to show it on. It starts in samples/, so File, Open shows the sample matches.
if [ -z "${DISPLAY:-}" ]; then
  echo "No display here, so the viewer is not built. In an X session, to build and start it:"
  echo "  cmake --preset win64 && cmake --build --preset win64 --target stumpline_viewer"
  echo "  (cd samples && wine ../build/win64/shell/StumplineViewer.exe)"
  exit 0
fi
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target stumpline_viewer -j 8 >/dev/null
viewer="$PWD/build/win64/shell/StumplineViewer.exe"
echo "viewer:      $viewer"
(cd samples && WINEDEBUG=-all wine "$viewer")
