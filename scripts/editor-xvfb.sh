#!/usr/bin/env bash
# Uses the song editor as a person would, from the keyboard, under a virtual X
# display: a new project, Ctrl+N with a title, a line with Ctrl+Y and a chord name
# typed into it, Ctrl+L to a second key with another chord, Tools > Transpose by 2
# over the whole song, Ctrl+S; then reads the saved songbook back with the batch
# tool and checks its chords and markers.
# With --shots it also writes docs/screenshot-new-song.png (the new-song dialog),
# docs/screenshot-song.png (a song with coloured chords and layout markers) and
# docs/screenshot-palette.png (the colour palette open).
# Needs: bash scripts/deps.sh dev (Xvfb, ImageMagick, xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "editor test skipped: $tool is not installed (bash scripts/deps.sh dev)"
        exit 77
    fi
done
shots=false
[ "${1:-}" = "--shots" ] && shots=true
[ -n "${NO_BUILD:-}" ] || cmake --build build --target cantorelle cantorelle-cli >/dev/null
work="$(mktemp -d /tmp/cantorelle-editor.XXXXXX)"
display=":$((110 + RANDOM % 80))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
sleep 1
mkdir -p "$work/config/Zelvo Software"
printf '[Options]\nStartupShowTips=False\n' >"$work/config/Zelvo Software/Cantorelle.ini"
export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
build/bin/cantorelle &
app=$!
sleep 3
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }
# Without a window manager nobody gives the main window the focus back when a
# dialog closes; this does what clicking its title bar would.
refocus() { xdotool windowfocus --sync "$main"; sleep 0.3; }

keys Return # the start-up dialog: a new project
sleep 2
main="$(xdotool getwindowfocus)"
keys ctrl+n
$shots && import -window root docs/screenshot-new-song.png
typed "Morning Song"
keys Return # layout: the first; key: C
sleep 1
refocus
keys Return
typed "Sing "
keys ctrl+y
typed "Am"
keys End
typed "along the way"
keys ctrl+l # layout marker: the first layout, key F
sleep 1
keys Tab
typed "F"
keys Return
sleep 1
refocus
typed " and "
keys ctrl+y
typed "Bb"
keys End
typed "home again"
$shots && import -window root docs/screenshot-song.png
if $shots; then
    # The colour swatch at the left of the formatting boxes, on a 1280 pixel screen.
    xdotool mousemove 697 34 click 1
    sleep 1
    xdotool mousemove 740 75
    sleep 0.5
    import -window root docs/screenshot-palette.png
    keys Escape
    refocus
fi
keys ctrl+a
keys alt+t
keys t
sleep 1
typed "2"
keys Return
sleep 1
refocus
keys ctrl+s
sleep 2
typed "$work/book.sgb"
keys Return
sleep 2
kill "$app" 2>/dev/null || true
app=""

build/bin/cantorelle-cli info --text "$work/book.sgb" >"$work/info.json"
check() {
    if ! grep -q -- "$1" "$work/info.json"; then
        echo "editor-xvfb: the saved song lacks $2" >&2
        cat "$work/info.json" >&2
        exit 1
    fi
}
check 'Morning Song' "its title"
check $'\u00abD  ' "the first marker moved to D"
check $'\u2039Bm\u203a' "the chord Am moved to Bm"
check $'\u00abG  ' "the second marker moved to G"
check $'\u2039C\u203a' "the chord Bb moved to C"
echo "editor-xvfb: the song was typed, transposed, saved and read back"
