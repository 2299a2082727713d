#!/usr/bin/env bash
# Builds every preset and runs every test: the portable core natively and in WebAssembly with the
# web page; the same tests and the Windows program under wine, on a display of its own and printing
# to a PDF printer; and the sanitizer build with short fuzz runs. Each stage's time is printed as it
# ends, every stage's at the end, and a failure names its stage.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
ran=()
current=""
started_all=$SECONDS

report() {
  local code=$?
  if declare -F wine_env_stop >/dev/null; then wine_env_stop; fi
  echo
  echo "test-all: stages run:"
  for line in "${ran[@]}"; do echo "  $line"; done
  if [ "$code" -ne 0 ]; then
    echo "test-all: FAILED in stage '$current' (exit $code) after $((SECONDS - started_all)) s"
  else
    echo "test-all: all stages passed in $((SECONDS - started_all)) s"
  fi
}
trap report EXIT

# Runs one stage: its name, then the command and its arguments.
stage() {
  current=$1
  shift
  local began=$SECONDS
  echo "test-all: stage '$current' begins"
  "$@"
  ran+=("$current: $((SECONDS - began)) s")
  echo "test-all: stage '$current' took $((SECONDS - began)) s"
}

linux() {
  cmake --preset linux
  cmake --build --preset linux -j "$jobs"
  ctest --preset linux -j "$jobs"
}

# The web page: the core's suites in WebAssembly under node, its drawing calls against the native
# build's, and the page in headless Chromium (puppeteer-core at the version the lock file pins).
web() {
  npm ci --prefix tests/web --no-audit --no-fund
  cmake --preset web
  cmake --build --preset web -j "$jobs"
  ctest --preset web -j "$jobs"
}

win64() {
  source tools/cups-env.sh
  source tools/wine-env.sh
  cmake --preset win64
  cmake --build --preset win64 -j "$jobs"
  # One at a time: the Windows tests find their dialogs among all windows on the display.
  ctest --preset win64
}

sanitizers() {
  cmake --preset clang-san
  cmake --build --preset clang-san -j "$jobs"
  ctest --preset clang-san -j "$jobs"
}

# The tests of work on several threads under ThreadSanitizer: only their own targets are built.
threads() {
  cmake --preset clang-tsan
  cmake --build --preset clang-tsan -j "$jobs"
  ctest --preset clang-tsan
}

stage setup bash tools/setup.sh
stage linux linux
stage web web
stage win64 win64
stage sanitizers sanitizers
stage fuzz bash tools/fuzz.sh 60
stage threads threads
