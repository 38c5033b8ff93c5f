#!/usr/bin/env bash
# Two writers of one songbook at once, for every batch verb that changes a book: no
# change may be lost between one run's read and its save. Each verb holds the book
# from reading it to the end of its save, so the runs take turns; afterwards the
# counts must add up:
#  - import-chordpro: two runs adding 20 songs each give 40 more songs;
#  - import: two runs adding one song each, several rounds;
#  - transpose: runs of +1 and -1 at once on one song leave its chords as they were;
#  - adjust-fonts: two runs changing two different songs keep both changes;
#  - resave: a resave at the same time as an import keeps the imported song.
#
# usage: scripts/stress-writers.sh [CLI] [ROUNDS]   (default: build/bin/cantorelle-cli, 6)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CLI=${1:-$ROOT/build/bin/cantorelle-cli}
ROUNDS=${2:-6}
export QT_QPA_PLATFORM=offscreen

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fails=0
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}

BOOK="$WORK/book.sgb"
"$CLI" make-book "$BOOK" "$ROOT"/data/samples/src/*.song >/dev/null || {
    echo "FAIL: cannot make the test book"
    exit 1
}
song_count() { "$CLI" info "$BOOK" | grep -c '"rtfSize"'; }
BASE=$(song_count)
echo "book: $BASE songs"

# Two background runs of the same verb; both must succeed.
both() {
    local what=$1
    shift
    local a b
    "$@" >/dev/null 2>"$WORK/err.a" &
    a=$!
    "${SECOND[@]}" >/dev/null 2>"$WORK/err.b" &
    b=$!
    wait $a || fail "$what: the first run failed: $(cat "$WORK/err.a")"
    wait $b || fail "$what: the second run failed: $(cat "$WORK/err.b")"
}

# import-chordpro: 20 songs from each of two runs.
for side in a b; do
    for i in $(seq 1 20); do
        printf '{title: %s %d}\n[C]Song %s [G]%d\n{new_song}\n' "$side" "$i" "$side" "$i"
    done >"$WORK/$side.cho"
done
SECOND=("$CLI" import-chordpro "$BOOK" "$WORK/b.cho")
both import-chordpro "$CLI" import-chordpro "$BOOK" "$WORK/a.cho"
count=$(song_count)
[ "$count" -eq $((BASE + 40)) ] || fail "import-chordpro: $count songs, expected $((BASE + 40))"
BASE=$count

# import: one song from each of two runs, several rounds.
printf 'C       G\nHello world\n' >"$WORK/sheet.txt"
for r in $(seq 1 "$ROUNDS"); do
    SECOND=("$CLI" import "$WORK/sheet.txt" "$BOOK" --title "Sheet b$r")
    both "import round $r" "$CLI" import "$WORK/sheet.txt" "$BOOK" --title "Sheet a$r"
done
count=$(song_count)
[ "$count" -eq $((BASE + 2 * ROUNDS)) ] ||
    fail "import: $count songs, expected $((BASE + 2 * ROUNDS))"

# transpose: up and down at once, every round; the chords end where they began.
chords_of() { "$CLI" info --text "$BOOK" | grep -B1 '"title": "a 1"' | grep '"text"'; }
start_chords=$(chords_of)
[ -n "$start_chords" ] || fail "transpose: the song 'a 1' was not found"
for r in $(seq 1 "$ROUNDS"); do
    SECOND=("$CLI" transpose "$BOOK" --song "a 1" --by -1)
    both "transpose round $r" "$CLI" transpose "$BOOK" --song "a 1" --by 1
done
[ "$(chords_of)" = "$start_chords" ] ||
    fail "transpose: $ROUNDS steps up and down left '$(chords_of)', expected '$start_chords'"

# adjust-fonts: two songs changed at once both keep their change.
SECOND=("$CLI" adjust-fonts "$BOOK" --song "b 2" --set-size 31)
both adjust-fonts "$CLI" adjust-fonts "$BOOK" --song "a 2" --set-size 29
for pair in "a 2:29" "b 2:31"; do
    title=${pair%:*}
    size=${pair#*:}
    out=$("$CLI" adjust-fonts "$BOOK" --song "$title" --find-size "$size" --set-size 12)
    [ "$out" = "1 of 1 songs changed" ] || fail "adjust-fonts: '$title' lost its size $size ($out)"
done

# resave at the same time as an import: the imported song stays.
for r in $(seq 1 "$ROUNDS"); do
    SECOND=("$CLI" import "$WORK/sheet.txt" "$BOOK" --title "During resave $r")
    both "resave round $r" "$CLI" resave "$BOOK" "$BOOK"
done
count=$(song_count)
expected=$((BASE + 2 * ROUNDS + ROUNDS))
[ "$count" -eq "$expected" ] || fail "resave: $count songs, expected $expected"

leftovers=$(find "$WORK" -maxdepth 1 -name '~*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "files left beside the book: $(ls -A "$WORK")"

if [ $fails -ne 0 ]; then
    echo "stress-writers: $fails checks failed"
    exit 1
fi
echo "stress-writers: all checks passed"
