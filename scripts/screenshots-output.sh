#!/usr/bin/env bash
# Screenshots of the print preview (at 75% and at 200%) and of book setup, taken
# from the program on the sample songbook under a virtual X display.
# Needs: bash scripts/deps.sh dev (Xvfb, ImageMagick, xdotool) and a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target cantorelle >/dev/null
work="$(mktemp -d /tmp/cantorelle-shots.XXXXXX)"
display=":$((100 + RANDOM % 50))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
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
printf '[Options]\nStartupShowTips=False\n' > "$work/config/Zelvo Software/Cantorelle.ini"
cp build/share/cantorelle/samples/sample.sgb "$work/Sample.sgb"
export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
build/bin/cantorelle "$work/Sample.sgb" &
app=$!
sleep 3
xdotool key Return          # the start-up dialog opens the file given
sleep 3
xdotool mousemove 104 187 click 1   # a song in the project tree
sleep 1
xdotool key alt+s p         # Songs > Preview: that song
sleep 3
import -window root docs/screenshot-preview-75.png
xdotool key End             # the scale list has the focus: its last entry, 200%
sleep 2
import -window root docs/screenshot-preview-200.png
xdotool key alt+f b         # File > Book setup...
sleep 2
import -window root docs/screenshot-book-setup.png
xdotool key ctrl+Tab        # the "Page setup" tab
sleep 1
import -window root docs/screenshot-book-setup-page.png
xdotool key Escape
echo "Wrote docs/screenshot-preview-75.png, docs/screenshot-preview-200.png and docs/screenshot-book-setup*.png"
