#!/usr/bin/env bash
# Builds the art generator with the linux preset and redraws resources/toolbar.bmp and
# resources/stumpline.ico (both committed, so the Windows build needs no host tool).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset linux >/dev/null
cmake --build --preset linux --target drawart
build/linux/tools/art/drawart resources
