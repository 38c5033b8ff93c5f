#!/usr/bin/env bash
# Opens a songbook of 300 songs whose titles repeat under a virtual X display with a
# window manager (openbox) and checks that the rename report (the long-report
# window, which text export's Windows-1252 warning uses too) keeps a normal size
# with its buttons on the screen; a screenshot of it goes to $SHOT
# (default /tmp/report-dialog.png).
# Needs: bash scripts/deps.sh dev (Xvfb, openbox, ImageMagick, xdotool, xprop).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool xprop xwininfo openbox import python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "report dialog test skipped: $tool is not installed (bash scripts/deps.sh dev)"
        exit 77
    fi
done
[ -n "${NO_BUILD:-}" ] || cmake --build build --target cantorelle cantorelle-cli >/dev/null
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-report.XXXXXX)"
app=""
wm=""
trap 'if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi; xvfb_cleanup' EXIT
shot="${SHOT:-/tmp/report-dialog.png}"

# 300 songs "Canción 001" ..., then every title made the same in the file's bytes
# (the batch tool refuses a title twice; the window must cope with files that have).
mkdir "$work/src"
for i in $(seq -w 1 300); do
    printf '@title Canci\xc3\xb3n %s\n' "$i" >"$work/src/$i.txt"
    printf 'G       C\nZpivej si \xc5\x99\xc3\xad\xc4\x8dn\xc3\xad p\xc3\xadse\xc5\x88\n' >>"$work/src/$i.txt"
done
build/bin/cantorelle-cli make-book "$work/book.sgb" "$work"/src/*.txt >/dev/null
python3 - "$work/book.sgb" <<'PY'
import re, sys
path = sys.argv[1]
data = open(path, 'rb').read()
data = re.sub(rb'Canci\xf3n \d{3}', b'Canci\xf3n 001', data)
open(path, 'wb').write(data)
PY

xvfb_start 1280x800x24 120
xvfb_private_settings "$work"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
build/bin/cantorelle "$work/book.sgb" &
app=$!
# The splash, the main window and the report are all captioned "Cantorelle"; the
# report is the one that stands over another window (it is transient for the main
# window) and is wider than the splash (281 pixels), which stands over it too.
report() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Cantorelle$' 2>/dev/null); do
        if xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' &&
            [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" -gt 400 ]; then
            echo "$w"
            return
        fi
    done
}
# The splash waits for its Ok; the book opens after it.
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Cantorelle$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
xdotool key Return
dialog=""
for _ in $(seq 150); do
    dialog="$(report)"
    [ -n "$dialog" ] && break
    sleep 0.2
done
if [ -z "$dialog" ]; then
    import -window root "$shot"
    echo "FAIL: no report window appeared (screenshot $shot)"
    exit 1
fi
sleep 1
import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
echo "report window: ${WIDTH}x${HEIGHT} at ${X},${Y} on a 1280x800 screen; screenshot $shot"
if [ "$HEIGHT" -gt 800 ] || [ $((Y + HEIGHT)) -gt 800 ] || [ "$WIDTH" -gt 1280 ]; then
    echo "FAIL: the report window does not fit the screen"
    exit 1
fi
# Enter presses its Ok button: the window goes and the program carries on.
xdotool windowactivate --sync "$dialog" key Return
sleep 1
if [ -n "$(report)" ]; then
    echo "FAIL: Ok did not close the report"
    exit 1
fi
echo "report dialog: ok"
