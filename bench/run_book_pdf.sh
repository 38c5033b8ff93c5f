#!/usr/bin/env bash
# Book PDF benchmark: Cantorelle's composer against chordii (+ ps2pdf) on the same
# generated songs, in one run so that both see the same machine.
#
# usage: bench/run_book_pdf.sh BUILD_DIR [N ...]      (default N: 100 1000)
#   BUILD_DIR  a build configured with -DCANTORELLE_BENCH=ON
#   env RUNS   timed runs per command (default 3; ps2pdf at N >= 1000 runs once)
# Needs python3, chordii, ps2pdf (ghostscript) and the corpus generator in
# ../shared/bench (or CORPUS_GEN=path/to/gen_corpus.py).
set -euo pipefail
BUILD=${1:?usage: run_book_pdf.sh BUILD_DIR [N ...]}
shift
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(100 1000)
RUNS=${RUNS:-3}
HERE=$(cd "$(dirname "$0")" && pwd)
GEN=${CORPUS_GEN:-$HERE/../../shared/bench/gen_corpus.py}
[ -f "$GEN" ] || GEN=/work/shared/bench/gen_corpus.py
DRIVER="$BUILD/bench/bench_book_pdf_driver"
for t in python3 chordii ps2pdf "$DRIVER"; do
  command -v "$t" >/dev/null 2>&1 || { echo "missing: $t" >&2; exit 1; }
done
T=$(mktemp -d -t bookpdf.XXXXXX)
trap 'rm -rf "$T"' EXIT

# median wall seconds of RUNS runs of a command (output discarded)
wall() {
  local n=$1; shift
  python3 - "$n" "$@" <<'PY'
import subprocess, sys, time, statistics
n, cmd = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(n):
    t = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    times.append(time.perf_counter() - t)
print(f"{statistics.median(times):.3f}")
PY
}

CLI="$BUILD/bin/cantorelle-cli"
echo "| N | composer in-process s | cantorelle-cli pdf s | pages | PDF bytes | chordii s | ps2pdf s | chordii+ps2pdf s | chordii PDF bytes | pages |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for N in "${SIZES[@]}"; do
  C="$T/c$N"
  python3 "$GEN" "$N" "$C" > /dev/null
  inner=$("$DRIVER" "$C" "$T/ours$N.pdf" --runs "$RUNS" --save-sgb "$T/book$N.sgb" 2>/dev/null)
  ours_in=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["pdf_s_median"])' "$inner")
  form=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["form"])' "$inner")
  ours_proc=$(wall "$RUNS" "$CLI" pdf "$T/book$N.sgb" "$T/ours$N.pdf")
  ours_pages=$(pdfinfo "$T/ours$N.pdf" | awk '/^Pages:/ {print $2}')
  ours_bytes=$(stat -c %s "$T/ours$N.pdf")
  chordii -o "$T/ref$N.ps" "$C/songbook-latin1.cho" 2>/dev/null || true
  cho_s=$(wall "$RUNS" sh -c 'chordii -o "$1" "$2" 2>/dev/null; exit 0' sh "$T/book$N.ps" "$C/songbook-latin1.cho")
  pruns=$RUNS; [ "$N" -ge 1000 ] && pruns=1
  ps_s=$(wall "$pruns" ps2pdf "$T/ref$N.ps" "$T/ref$N.pdf")
  ref_pages=$(pdfinfo "$T/ref$N.pdf" | awk '/^Pages:/ {print $2}')
  ref_bytes=$(stat -c %s "$T/ref$N.pdf")
  both=$(python3 -c "print(f'{$cho_s + $ps_s:.3f}')")
  echo "| $N ($form) | $ours_in | $ours_proc | $ours_pages | $ours_bytes | $cho_s | $ps_s | $both | $ref_bytes | $ref_pages |"
done
