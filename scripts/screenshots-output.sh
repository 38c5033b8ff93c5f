#!/usr/bin/env bash
# Screenshots of the print preview (at 75% and at 200%) and of book setup, taken
# from the program on the sample songbook under a virtual X display.
# Needs: bash scripts/deps.sh dev (Xvfb, ImageMagick, xdotool) and a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target cantorelle >/dev/null
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-shots.XXXXXX)"
app=""
trap xvfb_cleanup EXIT
xvfb_start 1280x900x24 100
xvfb_private_settings "$work"
cp build/share/cantorelle/samples/sample.sgb "$work/Sample.sgb"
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
