#!/usr/bin/env bash
# Screenshots of the program in German, to check the translation by eye: the
# start-up dialog, the main window with the sample songbook, its File menu, a song
# window, the preview, the Book setup dialog's tabs and a help topic reached by a
# link from the German help's contents, under a virtual X display
# with a window manager. Writes PNG files into $1 (default /tmp/cantorelle-de).
# Needs: bash scripts/deps.sh dev (Xvfb, openbox, ImageMagick, xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${NO_BUILD:-}" ] || cmake --build build --target cantorelle >/dev/null
out="${1:-/tmp/cantorelle-de}"
mkdir -p "$out"
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-de.XXXXXX)"
app=""
wm=""
trap 'if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi; xvfb_cleanup' EXIT
xvfb_start 1280x800x24 140
xvfb_private_settings "$work"
export LC_ALL=de_DE.UTF-8 LANGUAGE=de
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
shot() { sleep "$1"; import -window root "$out/$2.png"; }
build/bin/cantorelle data/samples/sample.sgb &
app=$!
shot 4 01-start
xdotool key Return
shot 3 02-main
xdotool key alt+d
shot 1 03-file-menu
xdotool key Escape Escape
# The tree has the focus: the first song opens in its window.
xdotool key Down Down Return
shot 2 04-song
xdotool key alt+l s
shot 3 05-preview
xdotool key ctrl+w
sleep 1
xdotool key alt+d r
shot 2 06-book-setup
for tab in 07-book-setup-page 08-book-setup-footer 09-book-setup-defaults; do
    xdotool key ctrl+Tab
    shot 1 "$tab"
done
xdotool key Escape
sleep 1
# F1: the help's contents in German; Tab and Return follow its first link.
xdotool key F1
shot 2 10-help
xdotool key Tab Return
shot 1 11-help-topic
echo "screenshots in $out"
