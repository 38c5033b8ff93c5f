#!/usr/bin/env bash
# ChordPro import and export as whole processes, against ChordSheetJS parsing and
# formatting the same files (bench/chordsheetjs_chordpro.js), taking turns, and the
# growth of import with repeated titles (4,000 and 40,000 songs all titled "Same").
# usage: bench/run_chordpro_process_bench.sh [N] [BUILD_DIR] [RUNS]
# Needs the peer tools folder in PEERS_DIR (default ../shared/bench beside the
# repository); ChordSheetJS is installed into a copy of it under /tmp.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
N=${1:-1000}
BUILD=${2:-$ROOT/build}
RUNS=${3:-5}
PEERS_DIR=${PEERS_DIR:-$ROOT/../shared/bench}
WORK=${WORK:-/tmp/cantorelle-chordpro-process-bench}

mkdir -p "$WORK"
if [ ! -d "$WORK/bench/node/node_modules/chordsheetjs" ]; then
    rm -rf "$WORK/bench" && cp -r "$PEERS_DIR" "$WORK/bench" && chmod -R u+w "$WORK/bench"
    (cd "$WORK/bench/node" && npm ci --no-audit --no-fund >/dev/null)
fi
CORPUS="$WORK/corpus$N"
[ -f "$CORPUS/manifest.json" ] || python3 "$WORK/bench/gen_corpus.py" "$N" "$CORPUS" >/dev/null
cmake --build "$BUILD" --target cantorelle-cli >/dev/null
# A copy, so that a build during the runs cannot change the program timed.
CLI="$WORK/cantorelle-cli"
cp "$BUILD/bin/cantorelle-cli" "$CLI"
MODULES="$WORK/bench/node/node_modules"
PEER="$ROOT/bench/chordsheetjs_chordpro.js"
BOOK="$WORK/book$N.sgb"
rm -f "$BOOK" && "$CLI" import-chordpro "$BOOK" "$CORPUS"/chordpro/*.cho >/dev/null

# Prints "label median min max" of the wall seconds of RUNS runs of a command.
timed() {
    local label=$1
    shift
    local times=()
    for _ in $(seq "$RUNS"); do
        /usr/bin/time -f %e -o "$WORK/time.txt" "$@" >/dev/null 2>/dev/null
        times+=("$(tail -1 "$WORK/time.txt")")
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk -v l="$label" '{t[NR]=$1} END {printf "%-28s median %.3f s  (%.3f-%.3f)\n", l, t[int((NR+1)/2)], t[1], t[NR]}'
}

importBook() { rm -f "$WORK/import.sgb"; "$CLI" import-chordpro "$WORK/import.sgb" "$@"; }
export -f importBook
export CLI WORK

timed "import ($N files)" bash -c 'importBook "$0"/chordpro/*.cho' "$CORPUS"
timed "ChordSheetJS parse" node "$PEER" parse "$CORPUS" "$MODULES"
timed "export (one file)" "$CLI" export-chordpro "$BOOK" "$WORK/out.cho"
timed "ChordSheetJS parse+format" node "$PEER" format "$CORPUS" "$MODULES"

python3 - "$CORPUS" "$WORK" <<'PY'
import re, sys
songs = open(sys.argv[1] + '/songbook.cho', encoding='utf-8').read().split('{new_song}\n')
for n in (4000, 40000):
    out = [re.sub(r'\{title:[^}]*\}', '{title: Same}', songs[i % len(songs)], count=1) for i in range(n)]
    open(f'{sys.argv[2]}/same{n}.cho', 'w', encoding='utf-8').write('{new_song}\n'.join(out))
PY
timed "import 4000 x 'Same'" bash -c 'importBook "$0"' "$WORK/same4000.cho"
timed "import 40000 x 'Same'" bash -c 'importBook "$0"' "$WORK/same40000.cho"
