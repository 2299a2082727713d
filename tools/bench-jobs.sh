#!/usr/bin/env bash
# How much faster a batch goes with -j 8 than with -j 1: the 240 matches of the corpus to PDF and
# to XLSX with the Linux tool, and to XLSX and XLS with the Windows tool under wine (it has no PDF).
# Each figure is the best wall time of three runs: other work on the machine only ever slows one down.
# Usage: bash tools/bench-jobs.sh [linux|win64] [matches folder, default build/linux/corpus/cricsheet-dev]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
platform="${1:-linux}"
matches="${2:-$root/build/linux/corpus/cricsheet-dev}"
case "$platform" in
  linux) tool=("$root/build/linux/cli/stumpline"); kinds=(pdf xlsx) ;;
  win64) source "$root/tools/wine-env.sh"; tool=(wine "$root/build/win64/cli/stumpline.exe"); kinds=(xlsx xls) ;;
  *) echo "usage: $0 [linux|win64] [matches folder]" >&2; exit 2 ;;
esac
[ -d "$matches" ] || { echo "no matches at $matches (the corpus is unpacked by cmake --preset linux)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count=$(ls "$matches" | wc -l)
# The Windows tool takes Windows paths (a leading / would be an option).
path() { if [ "$platform" = win64 ]; then winepath -w "$1"; else echo "$1"; fi; }

seconds() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
best = None
for run in range(3):
    start = time.monotonic()
    subprocess.run(sys.argv[1:], check=True, stderr=subprocess.DEVNULL)
    took = time.monotonic() - start
    best = took if best is None else min(best, took)
print("%.2f" % best)
PY
}

for kind in "${kinds[@]}"; do
  one=$(seconds "${tool[@]}" "$kind" "$(path "$matches")" -o "$(path "$work/$kind-1")" -j 1)
  eight=$(seconds "${tool[@]}" "$kind" "$(path "$matches")" -o "$(path "$work/$kind-8")" -j 8)
  # The same files either way, but for the moment a PDF was made.
  find "$work/$kind-1" "$work/$kind-8" -name '*.pdf' -exec sed -i -e 's|/CreationDate (D:[0-9Z+'"'"'-]*)|/CreationDate ()|' {} +
  cmp -s <(cd "$work/$kind-1" && sha256sum -- *) <(cd "$work/$kind-8" && sha256sum -- *) ||
    { echo "$kind: -j 8 made other files than -j 1" >&2; exit 1; }
  python3 -c 'import sys; print("%s: %s matches to %s, -j 1 %s s, -j 8 %s s, %.1f x faster" % tuple(sys.argv[1:6] + [float(sys.argv[4]) / float(sys.argv[5])]))' \
    "$platform" "$count" "$kind" "$one" "$eight"
done
