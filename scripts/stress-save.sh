#!/usr/bin/env bash
# Saving under stress: the promise is that a songbook is always either the old file
# or the new one, whole. Runs briefly (about half a minute) and stops by itself:
#  - two `resave` runs of one large book at the same time;
#  - `resave` killed with SIGKILL at random moments, and what those leave removed by
#    the next save;
#  - a leftover "~book.sgb" that is a symbolic link, or a FIFO;
#  - outputs that are not regular files (/dev/null, a FIFO, a device node).
# After every round the book must load (`info`) with all its songs.
#
# usage: scripts/stress-save.sh [CLI] [SECONDS]   (default: build/bin/cantorelle-cli, 30)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI=${1:-$ROOT/build/bin/cantorelle-cli}
BUDGET=${2:-30}
export QT_QPA_PLATFORM=offscreen

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# New books copy the layout template into the user's data folder: the run's own.
export XDG_DATA_HOME="$WORK/data"
fails=0
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}

# A large book: the sample songs repeated under new titles.
mkdir "$WORK/src"
awk -v out="$WORK/src" -v copies=300 '
    FNR == 1 { n++ }
    { line[n, FNR] = $0; lines[n] = FNR }
    END {
        for (i = 1; i <= copies; i++)
            for (k = 1; k <= n; k++) {
                f = out "/" k "-" i ".song"
                for (j = 1; j <= lines[k]; j++) {
                    l = line[k, j]
                    if (l ~ /^@title /) l = l " " i
                    print l > f
                }
                close(f)
            }
    }' "$ROOT"/data/samples/src/*.song
SONGS=$(ls "$WORK/src" | wc -l)
BOOK="$WORK/book.sgb"
if ! "$CLI" make-book "$BOOK" "$WORK"/src/*.song; then
    echo "FAIL: cannot make the test book"
    exit 1
fi
echo "book: $SONGS songs, $(stat -c %s "$BOOK") bytes"

# The book loads and holds every song.
check_book() {
    local what=$1 out
    if ! out=$(timeout 60 "$CLI" info "$BOOK" 2>&1); then
        fail "$what: the book does not load: $(echo "$out" | tail -n 3)"
        return
    fi
    local count
    count=$(echo "$out" | grep -c '"title"')
    # one title per song plus the book's own title
    [ "$count" -gt "$SONGS" ] || fail "$what: the book holds $count titles, expected more than $SONGS"
}

start=$(date +%s)
elapsed() { echo $(($(date +%s) - start)); }

# Rounds of two saves at once, and of a save killed at a random moment.
round=0
while [ "$(elapsed)" -lt $((BUDGET * 2 / 3)) ] && [ $round -lt 40 ]; do
    round=$((round + 1))
    timeout 60 "$CLI" resave "$BOOK" "$BOOK" &
    a=$!
    timeout 60 "$CLI" resave "$BOOK" "$BOOK" &
    b=$!
    wait $a || fail "round $round: the first of two concurrent saves failed"
    wait $b || fail "round $round: the second of two concurrent saves failed"
    check_book "round $round (two saves)"

    "$CLI" resave "$BOOK" "$BOOK" 2>/dev/null &
    victim=$!
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
    kill -9 $victim 2>/dev/null
    wait $victim 2>/dev/null
    check_book "round $round (kill -9)"
done
echo "$round rounds of concurrent and killed saves"
# What the killed saves left (their temporary files, the lock file) is gone once a
# later save has held the lock.
timeout 60 "$CLI" resave "$BOOK" "$BOOK" || fail "the save after the killed ones failed"
left=$(find "$WORK" -maxdepth 1 -name '~book.sgb*' | wc -l)
[ "$left" -eq 0 ] || fail "killed saves left $(ls -A "$WORK" | grep -c '^~') files beside the book"

# Leftovers under the old temporary name are neither followed nor waited on.
rm -f "$WORK"/~book.sgb*
echo "a file of the user's" >"$WORK/letter.txt"
ln -s "$WORK/letter.txt" "$WORK/~book.sgb"
timeout 60 "$CLI" resave "$BOOK" "$BOOK" || fail "save with a leftover link failed"
[ "$(cat "$WORK/letter.txt")" = "a file of the user's" ] || fail "the leftover link was followed"
[ -L "$WORK/~book.sgb" ] || fail "the leftover link was replaced"
[ -f "$BOOK" ] && [ ! -L "$BOOK" ] || fail "the book is no longer a regular file"
check_book "leftover link"
rm -f "$WORK/~book.sgb"
mkfifo "$WORK/~book.sgb"
timeout 30 "$CLI" resave "$BOOK" "$BOOK" || fail "save with a leftover FIFO failed or hung"
[ -p "$WORK/~book.sgb" ] || fail "the leftover FIFO was replaced"
check_book "leftover FIFO"

# Outputs that are not regular files are refused and left as they are. A private
# device node comes first: only when it survives is the real /dev/null tried, so a
# broken build never replaces the machine's device.
mkfifo "$WORK/out.fifo"
timeout 30 "$CLI" resave "$BOOK" "$WORK/out.fifo" 2>/dev/null && fail "resave to a FIFO was accepted"
[ -p "$WORK/out.fifo" ] || fail "the FIFO output was replaced"
timeout 30 "$CLI" info "$WORK/out.fifo" >/dev/null 2>&1 && fail "info of a FIFO was accepted"
devices_safe=yes
if [ "$(id -u)" = 0 ]; then
    devices_safe=no
    if mknod "$WORK/null" c 1 3 2>/dev/null; then
        timeout 30 "$CLI" resave "$BOOK" "$WORK/null" 2>/dev/null && fail "resave to a device node was accepted"
        timeout 30 "$CLI" text "$BOOK" "$WORK/null" 2>/dev/null && fail "text export to a device node was accepted"
        if [ -c "$WORK/null" ]; then devices_safe=yes; else fail "the device node was replaced"; fi
    fi
fi
if [ $devices_safe = yes ]; then
    timeout 30 "$CLI" text "$BOOK" /dev/null 2>/dev/null && fail "text export to /dev/null was accepted"
    [ -c /dev/null ] || fail "/dev/null is no longer a device"
else
    echo "stress-save: /dev/null not tried"
fi

echo "stress-save: $(elapsed) s"
if [ $fails -ne 0 ]; then
    echo "stress-save: $fails checks failed"
    exit 1
fi
echo "stress-save: all checks passed"
