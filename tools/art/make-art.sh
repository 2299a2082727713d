#!/usr/bin/env bash
# Builds the art generator natively and redraws resources/toolbar.bmp and resources/stumpline.ico
# (both committed, so the Windows build needs no host tool).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/art
mkdir -p "$out"
g++ -std=c++20 -O2 -Wall -Wextra -o "$out/drawart" tools/art/DrawArt.cpp tools/art/BitmapFiles.cpp \
  tools/art/PixelCanvas.cpp tools/art/ToolbarArt.cpp
"$out/drawart" resources
