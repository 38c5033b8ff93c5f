#!/usr/bin/env bash
# Builds Cantorelle and starts it with the sample songbook. On a machine with no
# display it makes a PDF of the sample songbook with the batch tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCANTORELLE_TESTS=OFF
cmake --build build -j"$(nproc)" --target cantorelle cantorelle-cli
sample="$PWD/build/share/cantorelle/samples/sample.sgb"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    if [ -f "$sample" ]; then
        exec build/bin/cantorelle "$sample"
    fi
    echo "The sample songbook is not there yet; starting with the start-up dialog."
    exec build/bin/cantorelle
fi

echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): making a PDF of the sample songbook instead."
if [ ! -f "$sample" ]; then
    echo "The sample songbook ($sample) is not part of this build yet; nothing to print." >&2
    exit 1
fi
if ! build/bin/cantorelle-cli --help 2>&1 | grep -qE '^  pdf( |$)'; then
    echo "This build's cantorelle-cli has no 'pdf' verb yet; PDF output is not available." >&2
    build/bin/cantorelle-cli --help >&2 || true
    exit 1
fi
out="$PWD/build/sample.pdf"
build/bin/cantorelle-cli pdf "$sample" "$out"
echo "The sample songbook was printed to: $out"
