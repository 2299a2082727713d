#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again: it installs only
# what is missing, and uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev llvm
  mingw-w64 g++-mingw-w64-x86-64-posix
  wine wine64 xvfb xauth
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  python3 python3-xlrd libreoffice-calc-nogui
  libcairo2-dev libpng-dev fontconfig fonts-liberation fonts-liberation2 poppler-utils hyperfine
  cups printer-driver-cups-pdf
  libsimdjson-dev libz-mingw-w64-dev dpkg-dev python3-openpyxl python3-pandas gnumeric
  libminizip-dev zlib1g-dev
  man-db bash-completion time
  emscripten nodejs chromium brotli
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Debian's npm, where the machine's node does not bring its own, for the web page's browser tests.
if ! command -v npm > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq npm
fi

# libxlsxwriter, mended (tools/patches/), linked statically by the Linux and the Windows programs.
"$(dirname "$0")/build-xlsxwriter-linux.sh"
"$(dirname "$0")/build-xlsxwriter-mingw.sh"
# and minizip, which reads Cricsheet's zip archives.
"$(dirname "$0")/build-minizip-mingw.sh"
# simdjson too: every program compiles its single-file form from Debian's source package.
"$(dirname "$0")/unpack-simdjson-mingw.sh"
# The web page's core links both from Debian's sources, built for WebAssembly.
"$(dirname "$0")/build-xlsxwriter-wasm.sh"
# and minizip against that zlib, which reads Cricsheet's zip archives in the page.
"$(dirname "$0")/build-minizip-wasm.sh"
