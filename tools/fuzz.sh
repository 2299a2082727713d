#!/usr/bin/env bash
# Fuzzes the reader and the page planner, then everything behind them (every page composed,
# the workbook written), each for the given seconds (default 60), seeded with the bundled
# sample matches. Needs the clang-san build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
for target in load_fuzz sheet_fuzz; do
  corpus=build/clang-san/fuzz-corpus/$target
  mkdir -p "$corpus"
  cp samples/*.pdb "$corpus"/
  echo "fuzzing $target for $seconds s"
  build/clang-san/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 "$corpus"
done
