#!/usr/bin/env bash
# The whole stumpline process as the user waits for it, medians of 20 runs with hyperfine: the PDF
# of the four-innings sample (target under 30 ms), its JSON against --version (target within 2x),
# one PNG page, the PDF of a T20 with the share of it that is starting (--version: loading the
# libraries, starting the program, reading the command line; target at most a quarter), and an
# empty program beside one that only loads the libraries stumpline links.
# Usage: bash bench/process-times.sh [stumpline, default build/linux/cli/stumpline]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stumpline="${1:-$root/build/linux/cli/stumpline}"
sample="$root/samples/test-1249875.pdb"
t20="$root/samples/t20-1239540.pdb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What loading the shared libraries alone costs: the same empty main, linked without and with them.
echo 'int main(void) { return 0; }' >"$work/empty.c"
gcc -O2 "$work/empty.c" -o "$work/empty"
libraries=$(ldd "$stumpline" | awk '$3 ~ /^\// { print $3 }')
gcc -O2 "$work/empty.c" -o "$work/empty-linked" -Wl,--no-as-needed $libraries

hyperfine -N --warmup 3 --runs 20 --style none --export-json "$work/times.json" \
  -n "pdf (Test)" "$stumpline pdf $sample -o $work/m.pdf" \
  -n "pdf (T20)" "$stumpline pdf $t20 -o $work/t20.pdf" \
  -n "json (Test)" "$stumpline json $sample -o $work/m.json" \
  -n "stumpline --version" "$stumpline --version" \
  -n "png page 1 (Test)" "$stumpline png $sample --page 1 -o $work/m.png" \
  -n "empty program" "$work/empty" \
  -n "empty program, stumpline's $(wc -w <<<"$libraries") libraries" "$work/empty-linked" >/dev/null

python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] * 1000 for r in json.load(open(sys.argv[1]))["results"]}
for name, ms in results.items():
    print(f"{name:45s} {ms:7.2f} ms (median of 20)")
libraries = [n for n in results if n.startswith("empty program, ")][0]
print(f"{'loading the libraries':45s} {results[libraries] - results['empty program']:7.2f} ms")
print(f"{'json against --version':45s} {results['json (Test)'] / results['stumpline --version']:7.2f} x")
print(f"{'starting, of the pdf of a T20':45s} {100 * results['stumpline --version'] / results['pdf (T20)']:7.1f} %")
PY
