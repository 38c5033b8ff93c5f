#!/bin/sh
# Font adjustment across a 1,000-song book, and opening a book of 1,000 songs
# linked into 10 other books against the same book unlinked.
#   bench/run_links_tools_bench.sh BUILD_DIR [N] [RUNS]
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
set -eu
build=$1
n=${2:-1000}
runs=${3:-5}
gen=${GEN_CORPUS:-/work/shared/bench/gen_corpus.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_links_tools_driver
python3 "$gen" "$n" "$work/corpus" >/dev/null
mkdir "$work/books"
"$build/bench/bench_links_tools_driver" adjust "$work/corpus" "$n" "$runs"
"$build/bench/bench_links_tools_driver" linked "$work/corpus" "$work/books" "$n" 10 "$runs"
