#!/usr/bin/env bash
# Rebuilds data/samples/sample.sgb from the song sources in data/samples/src.
# usage: scripts/make-sample.sh [BUILD_DIR]   (default: build; the tool is built if needed)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
if [ ! -x "$BUILD/bin/cantorelle-cli" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja
    cmake --build "$BUILD" --target cantorelle-cli
fi
export QT_QPA_PLATFORM=offscreen
"$BUILD/bin/cantorelle-cli" make-book "$ROOT/data/samples/sample.sgb" \
    --title "Sample Songbook" \
    --footer "Cantorelle sample songbook: traditional and public-domain songs" \
    --layouts "$ROOT/data/layout-template.txt" \
    "$ROOT"/data/samples/src/*.song
echo "wrote $ROOT/data/samples/sample.sgb"
