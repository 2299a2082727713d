#!/usr/bin/env bash
# How much faster a batch goes with more threads: the 240 matches of the corpus to PDF and to XLSX
# with the Linux tool, and to XLSX and JSON with the Windows tool under wine (it has no PDF), at
# -j 1, 2, 4 and 8. Each figure is the best wall time of three runs: other work on the machine only
# ever slows one down. CORES=0-7 keeps every run on those cores (taskset), so that a busy machine's
# other work can be kept off them; the load at the start is printed beside the figures.
# Usage: CORES=0-7 bash tools/bench-jobs.sh [linux|win64] [matches folder, default build/linux/corpus/cricsheet-dev]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
platform="${1:-linux}"
matches="${2:-$root/build/linux/corpus/cricsheet-dev}"
case "$platform" in
  linux) tool=("$root/build/linux/cli/stumpline"); kinds=(pdf xlsx) ;;
  win64) source "$root/tools/wine-env.sh"; tool=(wine "$root/build/win64/cli/stumpline.exe"); kinds=(xlsx json) ;;
  *) echo "usage: $0 [linux|win64] [matches folder]" >&2; exit 2 ;;
esac
[ -d "$matches" ] || { echo "no matches at $matches (the corpus is unpacked by cmake --preset linux)" >&2; exit 2; }
if [ -n "${CORES:-}" ]; then tool=(taskset -c "$CORES" "${tool[@]}"); fi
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

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg); cores: ${CORES:-any of $(nproc)}"
for kind in "${kinds[@]}"; do
  line="$platform: $count matches to $kind:"
  for jobs in 1 2 4 8; do
    took=$(seconds "${tool[@]}" "$kind" "$(path "$matches")" -o "$(path "$work/$kind-$jobs")" -j "$jobs")
    [ "$jobs" = 1 ] && one=$took
    line+=" -j $jobs $took s ($(python3 -c "import sys; print('%.1f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$one" "$took") x)"
    # The same files either way, but for the moment a PDF was made.
    find "$work/$kind-$jobs" -name '*.pdf' -exec sed -i -e 's|/CreationDate (D:[0-9Z+'"'"'-]*)|/CreationDate ()|' {} +
    cmp -s <(cd "$work/$kind-1" && sha256sum -- *) <(cd "$work/$kind-$jobs" && sha256sum -- *) ||
      { echo "$kind: -j $jobs made other files than -j 1" >&2; exit 1; }
  done
  echo "$line"
done
