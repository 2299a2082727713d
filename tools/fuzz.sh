#!/usr/bin/env bash
# Fuzzes the readers and the page planner, every page composed, the workbook written, and the
# record writer driven by random operation sequences, each for the given seconds (default 60).
# The handheld targets are seeded with the bundled sample matches, the ball-by-ball reader with
# the real matches and a dictionary of their words. Needs the clang-san build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/fuzz-corpus.sh
seconds="${1:-60}"
for target in "${FuzzTargets[@]}"; do
  SeedCorpus "$target"
  echo "fuzzing $target for $seconds s"
  build/clang-san/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" "$corpus"
done
