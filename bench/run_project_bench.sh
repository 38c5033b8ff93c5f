#!/bin/sh
# Generates a 10,000-song songbook (about 100 MB) from the shared song corpus
# generator and times its load and save against reading and copying the file.
#   bench/run_project_bench.sh BUILD_DIR [N] [RUNS]
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
set -eu
build=$1
n=${2:-10000}
runs=${3:-5}
gen=${GEN_CORPUS:-/work/shared/bench/gen_corpus.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_project_driver
python3 "$gen" "$n" "$work/corpus" >/dev/null
"$build/bench/bench_project_driver" generate "$work/corpus" "$n" "$work/bench.sgb"
"$build/bench/bench_project_driver" measure "$work/bench.sgb" "$work" "$runs"
