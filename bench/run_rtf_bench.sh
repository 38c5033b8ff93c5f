#!/usr/bin/env bash
# Times the RTF reader and writer on generated songs beside unrtf, in one run.
#
# usage: bench/run_rtf_bench.sh BUILD_DIR [N] [ROUNDS]
#   BUILD_DIR  a build configured with -DCANTORELLE_BENCH=ON
#   N          number of songs (default 1000), made by gen_corpus.py
#   ROUNDS     timed rounds after one warm-up (default 9)
# The corpus generator is found in ../shared/bench beside the repository, or where
# CANTORELLE_PEERS points. unrtf is measured when it is on PATH (apt-get install unrtf).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:?usage: run_rtf_bench.sh BUILD_DIR [N] [ROUNDS]}
N=${2:-1000}
ROUNDS=${3:-9}
PEERS=${CANTORELLE_PEERS:-$HERE/../../shared/bench}
T=$(mktemp -d -t rtfbench.XXXXXX)
trap 'rm -rf "$T"' EXIT
python3 "$PEERS/gen_corpus.py" "$N" "$T" > /dev/null
"$BUILD/bench/bench_rtf_driver" "$T" "$ROUNDS"
