#!/usr/bin/env bash
# Fuzzes the reader and the page planner for the given seconds (default 60), seeded with the
# bundled sample matches. Needs the clang-san build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
corpus=build/clang-san/fuzz-corpus
mkdir -p "$corpus"
cp samples/*.pdb "$corpus"/ 2>/dev/null || true
build/clang-san/fuzz/load_fuzz -max_total_time="$seconds" -print_final_stats=1 "$corpus"
