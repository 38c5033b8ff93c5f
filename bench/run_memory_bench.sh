#!/bin/sh
# The batch tool's peak memory beside the size of the file it works on:
#   bench/run_memory_bench.sh BUILD_DIR [VERB_FILTER]
# Makes a 96 MB book of 4,000,000 empty songs and a book of one 8 MB song (a
# corpus-like verse with two chords a line, repeated), then runs each verb under
# /usr/bin/time -v and prints its maximum resident set size, the file's size and
# their ratio, after the same verbs on a book of no songs: the CLI's own start-up
# (Qt, fonts), which counts in every figure. The 4,000,000-song book is also resaved and listed under a 1 GB
# address-space limit (ulimit -v), where the verbs must still finish.
# VERB_FILTER: only the rows whose label holds this text.
set -eu
build=$1
filter=${2:-}
cli="$build/bin/cantorelle-cli"
work=$(mktemp -d "${TMPDIR:-/tmp}/cantorelle-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import struct, sys
def text(b): return struct.pack('<i', len(b)) + b
def book(title, songs, count):
    font = text(b"Arial") + text(b"") + struct.pack('<hhhhi', 0, 0, 0, 10, 0)
    return (b"/Zelvo Software/Cantorelle/" + struct.pack('<i', 20106) + text(title) +
            struct.pack('<i', 0) + struct.pack('<i', count) + songs + text(title) +
            struct.pack('<h', 2) + struct.pack('<6f', 1, 1, 1, 1, 0.05, 0.1) +
            struct.pack('<h', -1) + text(b"") + struct.pack('<h', -1) + font * 5)
head = (b"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
        b"{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        b"\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs36\\cf2\\'abD  Layout1\\'bb\\cf0\\par\r\n")
verse = (b"\\cf1\\'8bD\\'9b\\cf0 Find that be morning \\cf1\\'8bGm\\'9b\\cf0 full until sea up,\\par\r\n"
         b"\\cf1\\'8bC\\'9b\\cf0 Child from if remember \\cf1\\'8bA7\\'9b\\cf0 every beyond\\par\r\n")
rtf = head + verse * ((8 << 20) // len(verse)) + b"}"
song = text(b"Big song") + text(rtf) + text(b"") + text(b"") + struct.pack('<d', 0)
work = sys.argv[1]
open(work + "/big.sgb", "wb").write(book(b"Big", song, 1))
n = 4000000
open(work + "/empty.sgb", "wb").write(book(b"Empty", b"\0" * (24 * n), n))
open(work + "/none.sgb", "wb").write(book(b"None", b"", 0))
PY

printf '%-50s %10s %10s %7s %s\n' "verb" "file MB" "peak MB" "ratio" "exit"
peak() { # label, file the verb works on, [ulimit -v KB or -], command...
    label=$1 file=$2 limit=$3
    shift 3
    case $label in *"$filter"*) ;; *) return 0 ;; esac
    status=0
    if [ "$limit" = - ]; then
        /usr/bin/time -v "$@" >/dev/null 2>"$work/time.log" || status=$?
    else
        (ulimit -v "$limit" && exec /usr/bin/time -v "$@") >/dev/null 2>"$work/time.log" ||
            status=$?
    fi
    kb=$(awk '/Maximum resident/ {print $NF}' "$work/time.log")
    bytes=$(stat -c %s "$file")
    awk -v l="$label" -v b="$bytes" -v k="${kb:-0}" -v s="$status" 'BEGIN {
        if (b < 1048576) r = "      -"; else r = sprintf("%6.1fx", k * 1024 / b)
        printf "%-50s %10.1f %10.1f %s %s\n", l, b / 1048576, k / 1024, r, s }'
    [ "$status" = 0 ] || grep -v -e '^\s' -e '^Command' "$work/time.log" | head -3 >&2
    return 0
}
big="$work/big.sgb"
empty="$work/empty.sgb"
none="$work/none.sgb"
peak "pdf, no songs (start-up)" "$none" - "$cli" pdf "$none" "$work/none.pdf"
peak "text, no songs (start-up)" "$none" - "$cli" text "$none" "$work/none.txt"
peak "pdf, one 8 MB song" "$big" - "$cli" pdf "$big" "$work/big.pdf"
peak "text, one 8 MB song" "$big" - "$cli" text "$big" "$work/big.txt"
peak "transpose, one 8 MB song" "$big" - "$cli" transpose "$big" --song "Big song" --by 2
peak "resave, 4,000,000 empty songs" "$empty" - "$cli" resave "$empty" "$work/out.sgb"
rm -f "$work/out.sgb"
peak "info --text, 4,000,000 empty songs" "$empty" - "$cli" info --text "$empty"
peak "resave, 4,000,000 empty songs, ulimit -v 1G" "$empty" 1048576 \
    "$cli" resave "$empty" "$work/out.sgb"
rm -f "$work/out.sgb"
peak "info --text, 4,000,000 empty songs, ulimit -v 1G" "$empty" 1048576 \
    "$cli" info --text "$empty"
