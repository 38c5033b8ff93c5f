#!/bin/sh
# The growth cases of large books, with the sizes the issue measured:
#   bench/run_scale_bench.sh BUILD_DIR
# BUILD_DIR: a build configured with -DCANTORELLE_BENCH=ON (Release for figures).
# Opening books whose titles repeat (20,000 and 50,000), the heap bytes per empty
# song (4,000,000: a 96 MB book), 100 links to a 110 MB library under 100 path
# spellings, links to 6 sparse 1 GB books; then the batch tool's peak memory
# (/usr/bin/time -v) for resave and info --text of the 96 MB book and for pdf, text
# and transpose of one 8 MB song.
set -eu
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-scale.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target bench_scale_driver cantorelle-cli
driver="$build/bench/bench_scale_driver"
cli="$build/bin/cantorelle-cli"
"$driver" titles 20000 3
"$driver" titles 50000 1
"$driver" empty "$work" 4000000
"$driver" spellings "$work" 110 100
"$driver" sparse "$work" 6
rm -f "$work"/*

peak() { # label, command...
    label=$1
    shift
    /usr/bin/time -v "$@" >/dev/null 2>"$work/time.log" || true
    printf '%-40s %s\n' "$label" "$(grep 'Maximum resident' "$work/time.log" | awk '{print $NF " KB"}')"
}
"$driver" empty "$work" 4000000 >/dev/null
peak "resave of 4,000,000 empty songs" "$cli" resave "$work/empty.sgb" "$work/out.sgb"
peak "info --text of 4,000,000 empty songs" "$cli" info --text "$work/empty.sgb"
rm -f "$work"/*.sgb
# One song of 8 MB: a corpus-like verse repeated.
python3 - "$work/big.sgb" <<'PY'
import struct, sys
def text(b): return struct.pack('<i', len(b)) + b
head = (b"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
        b"{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        b"\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs36\\cf2\\'abD  Layout1\\'bb\\cf0\\par\r\n")
verse = (b"\\cf1\\'8bD\\'9b\\cf0 Find that be morning \\cf1\\'8bGm\\'9b\\cf0 full until sea up,\\par\r\n"
         b"\\cf1\\'8bC\\'9b\\cf0 Child from if remember \\cf1\\'8bA7\\'9b\\cf0 every beyond\\par\r\n")
rtf = head + verse * ((8 << 20) // len(verse)) + b"}"
song = text(b"Big song") + text(rtf) + text(b"") + text(b"") + struct.pack('<d', 0)
font = text(b"Arial") + text(b"") + struct.pack('<hhhhi', 0, 0, 0, 10, 0)
book = (b"/Zelvo Software/Cantorelle/" + struct.pack('<i', 20106) + text(b"Big") +
        struct.pack('<i', 0) + struct.pack('<i', 1) + song + text(b"Big") + struct.pack('<h', 2) +
        struct.pack('<6f', 1, 1, 1, 1, 0.05, 0.1) + struct.pack('<h', -1) + text(b"") +
        struct.pack('<h', -1) + font * 5)
open(sys.argv[1], 'wb').write(book)
PY
peak "pdf of one 8 MB song" "$cli" pdf "$work/big.sgb" "$work/big.pdf"
peak "text of one 8 MB song" "$cli" text "$work/big.sgb" "$work/big.txt"
peak "transpose of one 8 MB song" "$cli" transpose "$work/big.sgb" --song "Big song" --by 2
