#!/usr/bin/env bash
# The speed table of the book PDF and the linked open, against the peers in one run:
# Cantorelle's whole process (cantorelle-cli pdf) and the peers' (chordii, ps2pdf)
# take turns on the same generated songs, so a change in the machine's load moves
# both; each row gives the median and the range (min-max) of the runs, and the
# ratios pair by pair.
#
# usage: bench/run_speed_table.sh BUILD_DIR [N ...]      (default N: 1000)
#   BUILD_DIR  a build configured with -DCANTORELLE_BENCH=ON
#   env RUNS     timed runs of each command (default 5, after one untimed run)
#   env PS_RUNS  runs of ps2pdf (default RUNS; at N >= 10000 default 1: it takes minutes)
#   env PROFILE=1  also a profile of one cantorelle-cli pdf run per size (perf): the
#                  threads' shares and the top functions
#   env CALLGRIND=1  also the instructions of one run per thread and the top functions
#                  of the busiest thread (valgrind): counts that do not move with the
#                  machine's load, to compare builds on a busy machine (slow: minutes)
# Needs python3, chordii, ps2pdf (ghostscript), pdfinfo and the corpus generator
# (../shared/bench/gen_corpus.py, or CORPUS_GEN=path); qpdf to count the outline
# entries and links of the PDF, perf for PROFILE.
set -euo pipefail
BUILD=$(cd "${1:?usage: run_speed_table.sh BUILD_DIR [N ...]}" && pwd)
shift
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(1000)
HERE=$(cd "$(dirname "$0")" && pwd)
GEN=${CORPUS_GEN:-$HERE/../../shared/bench/gen_corpus.py}
[ -f "$GEN" ] || GEN=/work/shared/bench/gen_corpus.py
CLI="$BUILD/bin/cantorelle-cli"
for t in python3 chordii ps2pdf pdfinfo "$CLI" "$BUILD/bench/bench_book_pdf_driver" \
    "$BUILD/bench/bench_links_tools_driver"; do
  command -v "$t" >/dev/null 2>&1 || { echo "missing: $t" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
T=$(mktemp -d -t speedtable.XXXXXX)
trap 'rm -rf "$T"' EXIT

for N in "${SIZES[@]}"; do
  C="$T/c$N"
  python3 "$GEN" "$N" "$C" > /dev/null
  "$BUILD/bench/bench_book_pdf_driver" "$C" "$T/warm.pdf" --runs 1 --save-sgb "$T/book$N.sgb" \
    > /dev/null 2>&1
  chordii -o "$T/ref$N.ps" "$C/songbook-latin1.cho" > /dev/null 2>&1 || true
  runs=${RUNS:-5}
  psruns=${PS_RUNS:-$runs}
  [ -n "${PS_RUNS:-}" ] || [ "$N" -lt 10000 ] || psruns=1
  python3 - "$N" "$runs" "$psruns" "$CLI" "$T" "$C" <<'PY'
import statistics, subprocess, sys, time, os
n, runs, psruns, cli, t, c = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), *sys.argv[4:]
def wall(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start
ours_cmd = [cli, "pdf", f"{t}/book{n}.sgb", f"{t}/ours{n}.pdf"]
cho_cmd = ["chordii", "-o", f"{t}/book{n}.ps", f"{c}/songbook-latin1.cho"]
ps_cmd = ["ps2pdf", f"{t}/ref{n}.ps", f"{t}/ref{n}.pdf"]
for cmd in (ours_cmd, cho_cmd):
    wall(cmd)  # untimed: page cache, font cache
ours, cho, ps = [], [], []
for i in range(runs):  # in turn, so that both see the same machine
    ours.append(wall(ours_cmd))
    cho.append(wall(cho_cmd))
    if i < psruns:
        ps.append(wall(ps_cmd))
def fig(v):
    return f"{statistics.median(v):.3f} ({min(v):.3f}-{max(v):.3f})"
def pages(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    return next((l.split()[1] for l in out.splitlines() if l.startswith("Pages:")), "?")
pipeline = [a + b for a, b in zip(cho, ps)]
vs_pipeline = [p / o for o, p in zip(ours, pipeline)]
vs_chordii = [o / h for o, h in zip(ours, cho)]
ob, rb = os.path.getsize(f"{t}/ours{n}.pdf"), os.path.getsize(f"{t}/ref{n}.pdf")
print(f"## {n} songs: {runs} runs (ps2pdf {len(ps)}), wall seconds, median (min-max)")
print("| command | wall s |")
print("|---|---|")
print(f"| cantorelle-cli pdf | {fig(ours)} |")
print(f"| chordii (PostScript) | {fig(cho)} |")
print(f"| ps2pdf | {fig(ps)} |")
print(f"| chordii + ps2pdf | {fig(pipeline)} |")
print(f"| chordii + ps2pdf / Cantorelle (times faster) | {fig(vs_pipeline)} |")
print(f"| Cantorelle / chordii alone (times slower) | {fig(vs_chordii)} |")
print(f"| PDF bytes (pages): Cantorelle {ob:,} ({pages(f'{t}/ours{n}.pdf')}), "
      f"chordii + ps2pdf {rb:,} ({pages(f'{t}/ref{n}.pdf')}), ratio {ob / rb:.2f} | |")
def navigation(pdf):
    import json
    try:
        out = subprocess.run(["qpdf", "--json=2", pdf], capture_output=True, text=True).stdout
    except FileNotFoundError:
        return None
    d = json.loads(out)
    def count(items):
        return sum(1 + count(i.get("kids", [])) for i in items)
    objects = d["qpdf"][1]
    links = sum(1 for v in objects.values()
                if isinstance(v, dict) and isinstance(v.get("value"), dict)
                and v["value"].get("/Subtype") == "/Link")
    return count(d["outlines"]), links
nav = navigation(f"{t}/ours{n}.pdf")
if nav:
    print(f"| Cantorelle's PDF holds {nav[0]:,} outline entries and {nav[1]:,} links | |")
PY
  if [ "${PROFILE:-0}" = 1 ] && command -v perf > /dev/null; then
    echo "### profile of one cantorelle-cli pdf run ($N songs)"
    perf record -q -F 999 -o "$T/perf$N.data" "$CLI" pdf "$T/book$N.sgb" "$T/prof$N.pdf" \
      > /dev/null 2>&1 || true
    echo "threads (share of samples):"
    perf report -i "$T/perf$N.data" -s pid --stdio -g none 2>/dev/null | grep '%' \
      | head -4 || true
    echo "top functions (self):"
    perf report -i "$T/perf$N.data" --no-children -s dso,symbol --stdio -g none 2>/dev/null \
      | grep '%' | cut -c1-100 | head -20 || true
  fi
  if [ "${CALLGRIND:-0}" = 1 ] && command -v valgrind > /dev/null; then
    echo "### instructions of one cantorelle-cli pdf run ($N songs), per thread"
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$T/cg$N.out" \
      "$CLI" pdf "$T/book$N.sgb" "$T/cg$N.pdf" > /dev/null 2>&1 || true
    busiest=
    for f in "$T/cg$N.out"-*; do
      n=$(awk '/^summary:/ {print $2; exit}' "$f")
      echo "thread ${f##*-}: $n"
      if [ -z "$busiest" ] || [ "$n" -gt "$(awk '/^summary:/ {print $2; exit}' "$busiest")" ]; then
        busiest=$f
      fi
    done
    echo "top functions (self) of thread ${busiest##*-}:"
    callgrind_annotate "$busiest" 2>/dev/null | sed -n '/file:function/,$p' | sed -n 3,17p \
      | cut -c1-110 || true
  fi
done

# A book of 1,000 songs linked into 10 others against the same book unlinked
# (in-process opens in turn, the ratio pair by pair).
mkdir -p "$T/links"
"$BUILD/bench/bench_links_tools_driver" linked "$T/c${SIZES[0]}" "$T/links" 1000 10 "${RUNS:-5}"
