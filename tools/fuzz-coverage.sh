#!/usr/bin/env bash
# Runs every fuzz target at once for the given seconds (default 600) on the clang-san build's
# corpora, then replays the corpora through a build instrumented for coverage and reports the
# line coverage of match/, sheet/, export/, season/ and archive/, file by file and folder by
# folder. 0 seconds replays the corpora as they are. Needs the clang-san build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/fuzz-corpus.sh
seconds="${1:-600}"
logs=build/clang-san/fuzz-logs
mkdir -p "$logs"

for target in "${FuzzTargets[@]}"; do
  SeedCorpus "$target"
  if [ "$seconds" -gt 0 ]; then
    build/clang-san/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" "$corpus" \
      >"$logs/$target.log" 2>&1 &
  fi
done
wait
if [ "$seconds" -gt 0 ]; then
  for target in "${FuzzTargets[@]}"; do
    echo "$target: $(grep -E 'average_exec_per_sec|number_of_executed_units' "$logs/$target.log" | tr -s ' ' | tr '\n' ' ')"
  done
fi

cmake -S . -B build/fuzz-coverage -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSTUMPLINE_FUZZ=ON -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build build/fuzz-coverage -j6 --target "${FuzzTargets[@]}" >/dev/null
profiles=build/fuzz-coverage/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
objects=(build/fuzz-coverage/fuzz/${FuzzTargets[0]})
for target in "${FuzzTargets[@]}"; do
  LLVM_PROFILE_FILE="$profiles/$target.profraw" build/fuzz-coverage/fuzz/$target -runs=0 \
    build/clang-san/fuzz-corpus/$target >/dev/null 2>&1
done
for target in "${FuzzTargets[@]:1}"; do objects+=(-object "build/fuzz-coverage/fuzz/$target"); done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
llvm-cov report -instr-profile="$profiles/all.profdata" "${objects[@]}" "$PWD/match" "$PWD/sheet" "$PWD/export" \
  "$PWD/season" "$PWD/archive" | tee "$profiles/report.txt"
# The lines covered in each folder, from the report's rows of its files.
awk '$1 ~ /^[a-z]+\// { split($1, path, "/"); lines[path[1]] += $8; missed[path[1]] += $9 }
  END { for (f in lines) printf "%-9s %6d lines, %5d missed, %6.2f%% covered\n", f "/", lines[f], missed[f],
        100 * (lines[f] - missed[f]) / lines[f] }' "$profiles/report.txt" | sort
