#!/usr/bin/env bash
# Builds the Debian package of Cantorelle (build/cantorelle_VERSION_ARCH.deb) with
# cpack; install it with `apt-get install ./build/cantorelle_*.deb`.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bash scripts/deps.sh package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANTORELLE_TESTS=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
echo "The package: $(ls "$build"/cantorelle_*.deb)"
