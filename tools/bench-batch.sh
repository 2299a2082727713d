#!/usr/bin/env bash
# How much faster many matches go with a thread a core: the matches of samples/matches, 20
# copies each, to PDF with -j the number of cores against -j 1. The target is a speed-up of at
# least 0.7 x cores.
# Usage: bash tools/bench-batch.sh [stumpline, default build/linux/cli/stumpline] [copies, default 20]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stumpline="${1:-$root/build/linux/cli/stumpline}"
copies="${2:-20}"
cores=$(nproc)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/matches"
for match in "$root"/samples/matches/*.json; do
  name=$(basename "$match" .json)
  for copy in $(seq "$copies"); do cp "$match" "$work/matches/$name-$copy.json"; done
done
count=$(ls "$work/matches" | wc -l)

seconds() {  # the best wall time of three runs: other work on the machine only ever slows one down
  python3 - "$@" <<'PY'
import subprocess, sys, time
best = None
for run in range(3):
    start = time.monotonic()
    subprocess.run(sys.argv[1:], check=True)
    took = time.monotonic() - start
    best = took if best is None else min(best, took)
print("%.3f" % best)
PY
}

one=$(seconds "$stumpline" pdf "$work/matches" -o "$work/out" -j 1)
many=$(seconds "$stumpline" pdf "$work/matches" -o "$work/out" -j "$cores")
python3 -c 'import sys; n, one, many, cores = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
print("%d matches to PDF: -j 1 %.2f s, -j %d %.2f s, %.1f x faster (target %.1f x)" % (n, one, cores, many, one / many, 0.7 * cores))' \
  "$count" "$one" "$many" "$cores"
