#!/usr/bin/env bash
# Starts the program under a virtual X display with a window manager and a private
# D-Bus session carrying the accessibility bus (AT-SPI), opens the sample songbook,
# and lists what a screen reader finds in the main window: every control with its
# role and name. Fails when a control the keyboard can reach has no name.
# Usage: scripts/accessibility-xvfb.sh [BOOK]   (default: data/sample.sgb if built)
# Needs: bash scripts/deps.sh test (Xvfb, xdotool, openbox, at-spi2-core, python3-pyatspi).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool openbox dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "accessibility check skipped: $tool is not installed (bash scripts/deps.sh test)"
        exit 77
    fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "accessibility check skipped: at-spi2-core or python3-pyatspi is missing (bash scripts/deps.sh test)"
    exit 77
fi
# Everything below runs again inside a D-Bus session of its own, so the program's
# accessibility bus is this run's and no other.
if [ -z "${CANTORELLE_ATSPI_INNER:-}" ]; then
    export CANTORELLE_ATSPI_INNER=1
    exec dbus-run-session -- bash "$0" "$@"
fi

[ -n "${NO_BUILD:-}" ] || cmake --build build --target cantorelle cantorelle-cli >/dev/null

source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-a11y.XXXXXX)"
app=""
wm=""
bus=""
trap 'for p in $wm $bus; do kill "$p" 2>/dev/null || true; done; xvfb_cleanup' EXIT

book="${1:-}"
if [ -z "$book" ]; then
    mkdir "$work/src"
    printf '@title Amazing Grace\nG       C\nAmazing grace, how sweet the sound\n' >"$work/src/1.txt"
    build/bin/cantorelle-cli make-book "$work/book.sgb" "$work/src/1.txt" >/dev/null
    book="$work/book.sgb"
fi

xvfb_start 1280x800x24 140
xvfb_private_settings "$work"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/bin/cantorelle "$book" &
app=$!
# The start-up dialog waits for its Ok; the book opens after it.
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Cantorelle$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
xdotool key Return

/usr/bin/python3 - <<'PY'
import sys
import time

import pyatspi

def find_main():
    # The main window's caption names the book: "book.sgb - Cantorelle".
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name.endswith(" - Cantorelle"):
                return window
    return None

main = None
for _ in range(100):
    main = find_main()
    if main is not None:
        break
    time.sleep(0.2)
if main is None:
    print("the main window did not appear on the accessibility bus")
    sys.exit(1)
time.sleep(1)

# Lists stop at a list's, a tree's or a table's items: the controls are what matters.
CONTAINERS = {pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
              pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TEXT}
unnamed = []
shown = 0

def walk(node, depth):
    global shown
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        role = child.getRoleName()
        name = child.name
        if focusable or name:
            shown += 1
            print("%s%s: %s" % ("  " * depth, role, name if name else "(no name)"))
        if focusable and not name:
            unnamed.append(role)
        if child.getRole() not in CONTAINERS:
            walk(child, depth + 1)

print("window: %s" % main.name)
walk(main, 1)
print("%d controls listed, %d focusable without a name" % (shown, len(unnamed)))
sys.exit(1 if unnamed else 0)
PY
