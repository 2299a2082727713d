#!/usr/bin/env bash
# Fuzzes the reader and the page planner, every page composed, the workbook written, and the
# record writer driven by random operation sequences, each for the given seconds (default 60).
# The match targets are seeded with the bundled sample matches. Needs the clang-san build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
for target in load_fuzz pages_fuzz workbook_fuzz xls_writer_fuzz; do
  corpus=build/clang-san/fuzz-corpus/$target
  mkdir -p "$corpus"
  if [ "$target" != xls_writer_fuzz ]; then cp samples/*.pdb "$corpus"/; fi
  echo "fuzzing $target for $seconds s"
  build/clang-san/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 "$corpus"
done
