#!/bin/sh
# Times `cantorelle-cli info --text` on a songbook of the shared corpus songs (one song
# per corpus RTF file) beside `unrtf --text` on the same songs' merged RTF, one process
# each, as a user would run them.
#   bench/run_info_text_bench.sh BUILD_DIR [N] [RUNS]
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
# unrtf comes from Debian's unrtf package (see /work/shared/bench/setup_peers.sh).
set -eu
build=$1
n=${2:-1000}
runs=${3:-7}
gen=${GEN_CORPUS:-/work/shared/bench/gen_corpus.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_corpus_book_driver cantorelle-cli
python3 "$gen" "$n" "$work/corpus" >/dev/null
"$build/bench/bench_corpus_book_driver" "$work/corpus" "$work/book.sgb"
cli="$build/bin/cantorelle-cli"
# Medians of RUNS runs each, after one warm-up, in turn.
time_median() {
    "$@" >/dev/null 2>&1
    i=0
    while [ $i -lt "$runs" ]; do
        /usr/bin/time -f '%e' "$@" 2>&1 >/dev/null | tail -1
        i=$((i + 1))
    done | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
ours=$(time_median "$cli" info --text "$work/book.sgb")
peer=$(time_median unrtf --text "$work/corpus/rtf_merged.rtf")
echo "info --text: ${ours} s   unrtf --text: ${peer} s   (wall medians of $runs, N = $n)"
