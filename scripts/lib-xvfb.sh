# shellcheck shell=bash
# Sourced by the scripts that use the program under a virtual X display.

# xvfb_start SIZE FIRST: starts Xvfb with a screen of SIZE (e.g. 1280x800x24) on
# the first free display from FIRST up, exports DISPLAY and waits until the
# display answers. Its process id is left in $xvfb for xvfb_cleanup.
xvfb_start() {
    local size="$1" n="$2"
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    export DISPLAY=":$n"
    Xvfb "$DISPLAY" -screen 0 "$size" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        xdotool getmouselocation >/dev/null 2>&1 && break
        sleep 0.1
    done
}

# xvfb_private_settings DIR: a settings store and user data folders of the run's
# own under DIR (the layout template copy, autosave copies), with no tip at start
# and no recent list of the user's; the program is told to use X and to speak
# English whatever the machine's language (the scripts look for its texts).
xvfb_private_settings() {
    export XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_STATE_HOME="$1/state"
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    export QT_QPA_PLATFORM=xcb
    mkdir -p "$XDG_CONFIG_HOME/Zelvo Software"
    printf '[Options]\nStartupShowTips=False\n' >"$XDG_CONFIG_HOME/Zelvo Software/Cantorelle.ini"
}

# xvfb_cleanup: stops the program ($app) and Xvfb ($xvfb) and removes the work
# folder ($work); meant for the EXIT trap.
xvfb_cleanup() {
    if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi
    if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
    if [ -n "${work:-}" ]; then rm -rf "$work"; fi
    return 0
}
