#!/bin/sh
# Times one typed character in a song window of 2, 20 and 100 pages.
#   bench/run_song_typing_bench.sh BUILD_DIR [PRESSES]
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
# Set QT_QPA_PLATFORM=xcb (under xvfb-run) to time a real X display.
set -eu
build=$1
presses=${2:-100}
gen=${GEN_CORPUS:-/work/shared/bench/gen_corpus.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_song_typing_ui_driver
python3 "$gen" 1000 "$work/corpus" >/dev/null
"$build/bench/bench_song_typing_ui_driver" "$work/corpus" "$presses"
