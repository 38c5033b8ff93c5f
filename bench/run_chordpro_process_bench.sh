#!/usr/bin/env bash
# ChordPro import and export as whole processes, against ChordSheetJS parsing and
# formatting the same files (bench/chordsheetjs_chordpro.js): for each corpus size the
# two commands take turns (A B A B ...) after a warm-up of each, and each row gives the
# median wall time with its range and the median of the pair-by-pair ratios, so that
# the comparison holds on a machine whose speed drifts. Then the growth of import
# with repeated titles (4,000 and 40,000 songs all titled "Same").
# usage: bench/run_chordpro_process_bench.sh [SIZES] [BUILD_DIR] [RUNS]
#   SIZES  corpus sizes, comma-separated (default 1000,10000)
# Needs the peer tools folder in PEERS_DIR (default ../shared/bench beside the
# repository); ChordSheetJS is installed into a copy of it under /tmp.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SIZES=${1:-1000,10000}
BUILD=${2:-$ROOT/build}
RUNS=${3:-5}
PEERS_DIR=${PEERS_DIR:-$ROOT/../shared/bench}
WORK=${WORK:-/tmp/cantorelle-chordpro-process-bench}

mkdir -p "$WORK"
if [ ! -d "$WORK/bench/node/node_modules/chordsheetjs" ]; then
    rm -rf "$WORK/bench" && cp -r "$PEERS_DIR" "$WORK/bench" && chmod -R u+w "$WORK/bench"
    (cd "$WORK/bench/node" && npm ci --no-audit --no-fund >/dev/null)
fi
cmake --build "$BUILD" --target cantorelle-cli >/dev/null
# A copy, so that a build during the runs cannot change the program timed.
CLI="$WORK/cantorelle-cli"
cp "$BUILD/bin/cantorelle-cli" "$CLI"
MODULES="$WORK/bench/node/node_modules"
PEER="$ROOT/bench/chordsheetjs_chordpro.js"

importBook() { rm -f "$WORK/import.sgb"; "$CLI" import-chordpro "$WORK/import.sgb" "$@"; }
export -f importBook
export CLI WORK

# Wall seconds of one run of a command, its output thrown away.
wall() {
    /usr/bin/time -f %e -o "$WORK/time.txt" "$@" >/dev/null 2>/dev/null
    tail -1 "$WORK/time.txt"
}

# "median (min-max)" of the numbers on stdin.
summary() {
    sort -g | awk '{t[NR]=$1} END {printf "%.3f (%.3f-%.3f)", t[int((NR+1)/2)], t[1], t[NR]}'
}

# Prints a row: LABEL, then A's and B's median wall seconds with ranges, and the median
# and range of B/A over the pairs (how many times faster A is). The commands are
# given as two strings for bash -c.
pair() {
    local label=$1 a=$2 b=$3 ta=() tb=() ratios=()
    bash -c "$a" >/dev/null 2>&1 || true
    bash -c "$b" >/dev/null 2>&1 || true
    for _ in $(seq "$RUNS"); do
        local x y
        x=$(wall bash -c "$a")
        y=$(wall bash -c "$b")
        ta+=("$x")
        tb+=("$y")
        ratios+=("$(awk -v x="$x" -v y="$y" 'BEGIN {printf "%.2f", (x > 0 ? y / x : 0)}')")
    done
    printf '%-26s %s s   peer %s s   peer/us %sx\n' "$label" \
        "$(printf '%s\n' "${ta[@]}" | summary)" "$(printf '%s\n' "${tb[@]}" | summary)" \
        "$(printf '%s\n' "${ratios[@]}" | summary)"
}

echo "== $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg); $RUNS runs each, in turn"
IFS=, read -r -a sizes <<<"$SIZES"
for N in "${sizes[@]}"; do
    CORPUS="$WORK/corpus$N"
    [ -f "$CORPUS/manifest.json" ] || python3 "$WORK/bench/gen_corpus.py" "$N" "$CORPUS" >/dev/null
    BOOK="$WORK/book$N.sgb"
    rm -f "$BOOK" && "$CLI" import-chordpro "$BOOK" "$CORPUS"/chordpro/*.cho >/dev/null
    pair "import ($N files)" "importBook $CORPUS/chordpro/*.cho" \
        "node $PEER parse $CORPUS $MODULES"
    pair "export ($N songs)" "$CLI export-chordpro $BOOK $WORK/out.cho" \
        "node $PEER format $CORPUS $MODULES"
done
echo "== load $(cut -d' ' -f1-3 /proc/loadavg)"

CORPUS="$WORK/corpus${sizes[0]}"
python3 - "$CORPUS" "$WORK" <<'PY'
import re, sys
songs = open(sys.argv[1] + '/songbook.cho', encoding='utf-8').read().split('{new_song}\n')
for n in (4000, 40000):
    out = [re.sub(r'\{title:[^}]*\}', '{title: Same}', songs[i % len(songs)], count=1) for i in range(n)]
    open(f'{sys.argv[2]}/same{n}.cho', 'w', encoding='utf-8').write('{new_song}\n'.join(out))
PY
for n in 4000 40000; do
    times=()
    for _ in $(seq "$RUNS"); do times+=("$(wall bash -c "importBook $WORK/same$n.cho")"); done
    printf '%-26s %s s\n' "import $n x 'Same'" "$(printf '%s\n' "${times[@]}" | summary)"
done
