#!/usr/bin/env bash
# Builds Cantorelle and runs every test, ending with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
# Formatting first: a quick check that needs no build.
bash scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANTORELLE_TESTS=ON
cmake --build build -j"$(nproc)"
cd build
# Widget tests run on the offscreen platform; none needs a display.
export QT_QPA_PLATFORM=offscreen
# The keyboard-only runs under Xvfb are ctest tests too (label xvfb); they skip
# where Xvfb or xdotool is missing. ctest's summary is the last thing printed.
ctest --output-on-failure -j"$(nproc)"
