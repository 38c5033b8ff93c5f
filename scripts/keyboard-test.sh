#!/usr/bin/env bash
# Uses the program as a person would, with the keyboard only, on a virtual X
# display: opens a copy of the sample songbook, adds a song with Ctrl+N, types a
# line into its window, saves with Ctrl+S, quits with Ctrl+Q, and reads the saved
# songbook back with the batch tool. Exits 0 on success, 1 on failure, and 77
# (skipped) when Xvfb or xdotool is missing.
# Usage: scripts/keyboard-test.sh [BUILD_DIR]   (KEEP_LOG=1 keeps the program's output
# in /tmp/cantorelle-keyboard.log)
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "keyboard test skipped: $tool is not installed (bash scripts/deps.sh dev)"
        exit 77
    fi
done
program="$build/bin/cantorelle"
cli="$build/bin/cantorelle-cli"
sample="$build/share/cantorelle/samples/sample.sgb"
for f in "$program" "$cli" "$sample"; do
    [ -e "$f" ] || { echo "keyboard test: $f is missing; build first" >&2; exit 1; }
done

source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-keys.XXXXXX)"
app=""
xvfb=""
cleanup() {
    [ -n "${KEEP_LOG:-}" ] && cp "$work/program.log" /tmp/cantorelle-keyboard.log 2>/dev/null
    xvfb_cleanup
}
trap cleanup EXIT
# On failure the screen is kept for a look: /tmp/cantorelle-keyboard-failed.png.
fail() {
    import -window root /tmp/cantorelle-keyboard-failed.png 2>/dev/null
    echo "keyboard test FAILED: $* (screen: /tmp/cantorelle-keyboard-failed.png)" >&2
    exit 1
}

xvfb_start 1280x800x24 140
# A private settings store and home: nothing of the user's own is read or changed.
xvfb_private_settings "$work"
export HOME="$work"
book="$work/book.sgb"
cp "$sample" "$book"
before="$(stat -c %Y.%s "$book")"

# Waits up to $1 seconds for a window whose title matches $2.
wait_window() {
    local deadline=$((SECONDS + $1))
    while [ $SECONDS -lt $deadline ]; do
        xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }

"$program" "$book" >"$work/program.log" 2>&1 &
app=$!
# With a file on the command line the start-up dialog is the about box; Enter is Ok.
wait_window 15 "Cantorelle" || fail "no window appeared"
sleep 1
keys Return
sleep 2
kill -0 "$app" 2>/dev/null || fail "the program ended after the start-up dialog"

# Songs > Add new asks for the title.
keys ctrl+n
wait_window 10 "New song" || fail "Ctrl+N asked for no song title"
xdotool type --delay 40 "Keyboard Song"
keys Return
sleep 1
xdotool type --delay 40 "Typed with the keyboard only"
keys Return
keys ctrl+s
for _ in $(seq 50); do
    [ "$(stat -c %Y.%s "$book")" != "$before" ] && break
    sleep 0.2
done
[ "$(stat -c %Y.%s "$book")" != "$before" ] || fail "Ctrl+S did not write the songbook"
keys ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the program"
app=""

"$cli" text "$book" "$work/book.txt" >/dev/null 2>&1 || fail "the saved songbook does not load"
grep -q "Keyboard Song" "$work/book.txt" || fail "the new song is not in the saved songbook"
grep -q "Typed with the keyboard only" "$work/book.txt" || fail "the typed line is not in the saved songbook"
grep -q "Amazing Grace" "$work/book.txt" || fail "the sample's songs were lost"
echo "keyboard test passed"
