#!/usr/bin/env bash
# Takes the screenshots in docs/ under a virtual X display: the start-up dialog
# (with two recent projects in a private settings store), the main window with
# no project open, and the main window with the sample songbook: its tree, the
# chord grid and two song windows side by side. Needs: bash scripts/deps.sh dev (Xvfb, ImageMagick, xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target cantorelle >/dev/null
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-shots.XXXXXX)"
app=""
trap xvfb_cleanup EXIT
xvfb_start 1024x700x24 90
xvfb_private_settings "$work"
cat >> "$XDG_CONFIG_HOME/Zelvo Software/Cantorelle.ini" <<'INI'
[Recent%20songbooks]
Recent1=/home/singer/Songbooks/Christmas.sgb
Recent2=/home/singer/Songbooks/Sunday service.sgb
INI
build/bin/cantorelle &
app=$!
sleep 3
import -window root docs/screenshot-start.png
# Ok opens the first recent project; it does not exist, so a warning comes up.
xdotool key Return
sleep 2
xdotool key Return
sleep 2
import -window root docs/screenshot-main.png

# The sample songbook: the file on the command line makes the start-up dialog the
# about box, whose Ok shows the main window with the songbook open and the tree
# focused.
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
cp build/share/cantorelle/samples/sample.sgb "$work/sample.sgb"
build/bin/cantorelle "$work/sample.sgb" &
app=$!
sleep 3
xdotool key Return
sleep 2
# Songs group, first song, open it.
xdotool key Down Down Return
sleep 1
# Clicking the tree's caption bar gives the tree the focus again.
xdotool mousemove 30 70 click 1
sleep 0.5
xdotool key Down Down Down Return
sleep 1
xdotool key alt+w v
sleep 1
import -window root docs/screenshot-songbook.png
echo "Wrote docs/screenshot-start.png, docs/screenshot-main.png and docs/screenshot-songbook.png"
