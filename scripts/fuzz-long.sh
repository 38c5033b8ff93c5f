#!/usr/bin/env bash
# Runs one libFuzzer target for a long while on a copy of its seeds, with the
# dictionary that fits it. Needs a fuzz build:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCANTORELLE_FUZZ=ON
#   cmake --build build-fuzz --target fuzz_<name>
# Usage: scripts/fuzz-long.sh <name> [seconds] [work folder] [extra libFuzzer flags...]
# New inputs and crashes go to the work folder (default /tmp/fuzz-<name>), never into
# the repository: a crash worth keeping is minimised and added to fuzz/corpus/<name>.
set -euo pipefail
name="$1"
seconds="${2:-600}"
repo="$(cd "$(dirname "$0")/.." && pwd)"
work="${3:-/tmp/fuzz-$name}"
shift $(($# < 3 ? $# : 3))
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$repo/fuzz/corpus/$name/"* "$work/corpus/" 2>/dev/null || true
case "$name" in
    chords | text_export | import | marker_rules) dict="$repo/fuzz/markers.dict" ;;
    song_sheet)
        cat "$repo/fuzz/rtf.dict" "$repo/fuzz/markers.dict" >"$work/song_sheet.dict"
        dict="$work/song_sheet.dict" ;;
    *) dict="$repo/fuzz/$name.dict" ;;
esac
flags=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
    -artifact_prefix="$work/artifacts/")
[ -f "$dict" ] && flags+=(-dict="$dict")
QT_QPA_PLATFORM=offscreen exec nice -n 10 "$repo/build-fuzz/fuzz/fuzz_$name" "${flags[@]}" "$@" \
    "$work/corpus"
