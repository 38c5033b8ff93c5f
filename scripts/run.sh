#!/usr/bin/env bash
# Builds Cantorelle and starts it with the sample songbook.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target cantorelle cantorelle-cli
exec build/bin/cantorelle "$@"
