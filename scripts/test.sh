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
ctest --output-on-failure -j"$(nproc)"
cd ..
# The program used with the keyboard only on a virtual display; skipped (77)
# when Xvfb or xdotool is missing.
status=0
timeout 180 bash scripts/keyboard-test.sh build || status=$?
if [ "$status" -eq 77 ]; then
    status=0
fi
exit "$status"
