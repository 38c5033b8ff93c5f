#!/bin/sh
# Times the main window's start, opening a 1,000-song and a 10,000-song book until
# the tree is filled, and opening a twenty-page song window.
#   bench/run_windows_bench.sh BUILD_DIR [RUNS]
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
# Set QT_QPA_PLATFORM=xcb (under xvfb-run) to time a real X display.
set -eu
build=$1
runs=${2:-5}
gen=${GEN_CORPUS:-/work/shared/bench/gen_corpus.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_windows_ui_driver
python3 "$gen" 1000 "$work/corpus" >/dev/null
for n in 1000 10000; do
    "$build/bench/bench_windows_ui_driver" generate "$work/corpus" "$n" "$work/book$n.sgb"
    "$build/bench/bench_windows_ui_driver" measure "$work/book$n.sgb" "$runs"
done
