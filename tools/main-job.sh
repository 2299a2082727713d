#!/usr/bin/env bash
# The main job on the bundled sample match: sets up the machine, builds the command-line tool and
# prints the loaded T20 match as the viewer reads it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target stumpline -j "$(nproc)" >/dev/null
build/linux/cli/stumpline json "${1:-samples/t20-1239540.pdb}"
