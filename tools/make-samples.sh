#!/usr/bin/env bash
# Rebuilds every bundled sample match in samples/ from the Cricsheet matches in samples/matches:
# builds cricsheet2pdb, then converts each match to samples/<name>.pdb.
# Usage: bash tools/make-samples.sh [build folder, default build/linux]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
matches="$root/samples/matches"
build="${1:-$root/build/linux}"

[ -d "$matches" ] || { echo "make-samples: no matches folder at $matches" >&2; exit 1; }

cmake --preset linux -B "$build" -S "$root" >/dev/null
cmake --build "$build" --target cricsheet2pdb -j8 >/dev/null

mkdir -p "$root/samples"
for name in t20-1239540 odi-1239534 test-1249875 retired-hurt-1250290 penalty-1384410 penalty-innings-1268191; do
  "$build/tools/convert/cricsheet2pdb" "$matches/$name.json" "$root/samples/$name.pdb"
  echo "samples/$name.pdb"
done
