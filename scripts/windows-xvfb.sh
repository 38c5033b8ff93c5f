#!/usr/bin/env bash
# The song windows and the project pane on a small desktop with a window manager
# (openbox on a virtual 1024x600 X display), as a user meets them, in screenshots:
#   1-first-open.png   the first song window opened maximized after opening a book
#                      (it fills the client area)
#   2-cascade.png      Window > Cascade with three song windows (a readable size)
#   3-splitters.png    the pane's splitters saved on a larger screen (the chord grid
#                      stays on this one)
# Usage: scripts/windows-xvfb.sh [OUTPUT_DIR]   (default /tmp/cantorelle-windows)
# Needs: Xvfb, xdotool, openbox and ImageMagick (bash scripts/deps.sh dev).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/cantorelle-windows}"
for tool in Xvfb xdotool openbox import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing" >&2; exit 77; }
done
[ -n "${NO_BUILD:-}" ] || cmake --build build --target cantorelle >/dev/null
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-windows.XXXXXX)"
app=""
wm=""
cleanup() {
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
    xvfb_cleanup
}
trap cleanup EXIT
mkdir -p "$out"
xvfb_start 1024x600x24 110
xvfb_private_settings "$work"
# Splitters dragged on a screen twice as tall and wide; song windows maximized.
cat >>"$XDG_CONFIG_HOME/Zelvo Software/Cantorelle.ini" <<'INI'
[Layout]
HSCX=9000
VSCY=14000
Maximized=True
INI
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
cp build/share/cantorelle/samples/sample.sgb "$work/sample.sgb"
"${CANTORELLE_BIN:-build/bin/cantorelle}" "$work/sample.sgb" &
app=$!
sleep 3
# The about box's Ok shows the main window with the book open and the tree focused.
xdotool key Return
sleep 2
import -window root "$out/3-splitters.png"
# Songs group, first song: opened maximized.
xdotool key Down Down Return
sleep 2
import -window root "$out/1-first-open.png"
# Two more songs from the tree (its caption bar gives it the focus back), then the
# windows restored and cascaded.
for _ in 1 2; do
    xdotool mousemove 60 91 click 1
    sleep 0.5
    xdotool key Down Return
    sleep 1
done
xdotool key alt+w c
sleep 1
import -window root "$out/2-cascade.png"
echo "Wrote the screenshots to $out"
