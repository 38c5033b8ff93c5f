#!/usr/bin/env bash
# ChordPro import and export: Cantorelle against ChordSheetJS's ChordProParser and
# ChordProFormatter, in one run on the same generated corpus.
# usage: bench/run_chordpro_bench.sh [N] [BUILD_DIR]
#   N songs (default 1000); BUILD_DIR configured with -DCANTORELLE_BENCH=ON (default build).
# Needs the peer tools folder (gen_corpus.py, chordsheetjs_bench.js, node/package-lock.json)
# in PEERS_DIR (default ../shared/bench beside the repository). ChordSheetJS is installed
# into a copy of that folder under /tmp, never into the repository.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
N=${1:-1000}
BUILD=${2:-$ROOT/build}
PEERS_DIR=${PEERS_DIR:-$ROOT/../shared/bench}
WORK=${WORK:-/tmp/cantorelle-chordpro-bench}

mkdir -p "$WORK"
if [ ! -d "$WORK/bench/node/node_modules/chordsheetjs" ]; then
    rm -rf "$WORK/bench" && cp -r "$PEERS_DIR" "$WORK/bench" && chmod -R u+w "$WORK/bench"
    (cd "$WORK/bench/node" && npm ci --no-audit --no-fund >/dev/null)
fi
CORPUS="$WORK/corpus$N"
[ -f "$CORPUS/manifest.json" ] || python3 "$WORK/bench/gen_corpus.py" "$N" "$CORPUS" >/dev/null
cmake --build "$BUILD" --target bench_chordpro_driver >/dev/null

echo "== ChordSheetJS steps (in-process, 3 runs): chordpro_parse = ChordProParser,"
echo "   chordpro_format = ChordProFormatter"
for i in 1 2 3; do node "$WORK/bench/chordsheetjs_bench.js" stages "$CORPUS"; done
echo "== Cantorelle: parse, import (document + stored text), write, export (5 rounds)"
QT_QPA_PLATFORM=offscreen "$BUILD/bench/bench_chordpro_driver" "$CORPUS" 5
