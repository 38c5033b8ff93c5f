#!/usr/bin/env bash
# Chord display cost: the corpus book to PDF plain, and again with a capo at fret 2 and
# guitar diagrams (shapes named from the coded chords, a diagram block per song), in one
# run so that both see the same machine. The goal is the second within 1.3 x the first.
#
# usage: bench/run_chord_display_bench.sh BUILD_DIR [N]      (default N: 1000)
#   BUILD_DIR  a build configured with -DCANTORELLE_BENCH=ON
#   env RUNS   timed runs per command, alternating (default 5)
# Needs python3 and the corpus generator in ../shared/bench (or CORPUS_GEN=...).
set -euo pipefail
BUILD=${1:?usage: run_chord_display_bench.sh BUILD_DIR [N]}
N=${2:-1000}
RUNS=${RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
GEN=${CORPUS_GEN:-$HERE/../../shared/bench/gen_corpus.py}
[ -f "$GEN" ] || GEN=/work/shared/bench/gen_corpus.py
CLI="$BUILD/bin/cantorelle-cli"
BOOK_DRIVER="$BUILD/bench/bench_corpus_book_driver"
for t in python3 "$CLI" "$BOOK_DRIVER"; do
  command -v "$t" >/dev/null 2>&1 || { echo "missing: $t" >&2; exit 1; }
done
T=$(mktemp -d -t chorddisplay.XXXXXX)
trap 'rm -rf "$T"' EXIT
python3 "$GEN" "$N" "$T/corpus" > /dev/null
"$BOOK_DRIVER" "$T/corpus" "$T/book.sgb" > /dev/null

python3 - "$RUNS" "$CLI" "$T" <<'PY'
import subprocess, sys, time, statistics
runs, cli, tmp = int(sys.argv[1]), sys.argv[2], sys.argv[3]
plain = [cli, "pdf", f"{tmp}/book.sgb", f"{tmp}/plain.pdf"]
shown = [cli, "pdf", f"{tmp}/book.sgb", f"{tmp}/capo.pdf", "--capo", "2", "--diagrams", "guitar"]
def once(cmd):
    t = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - t
once(plain); once(shown)  # warm-up
a, b, ratio = [], [], []
for _ in range(runs):
    x, y = once(plain), once(shown)
    a.append(x); b.append(y); ratio.append(y / x)
print(f"plain PDF        median {statistics.median(a):.3f} s")
print(f"capo 2 + guitar  median {statistics.median(b):.3f} s")
print(f"ratio            median {statistics.median(ratio):.3f} (min {min(ratio):.3f}, max {max(ratio):.3f})")
PY
