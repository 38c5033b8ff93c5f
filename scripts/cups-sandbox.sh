#!/usr/bin/env bash
# A private CUPS server with a cups-pdf printer, for tests that print for real.
#   scripts/cups-sandbox.sh start DIR [PRINTER]   starts cupsd in DIR (absolute), adds
#                                                 PRINTER (default PDF) unless it is "-"
#   scripts/cups-sandbox.sh add DIR PRINTER [margins]
#                                                 adds a printer to a running sandbox; with
#                                                 "margins" its PPD declares hardware margins
#                                                 (a printable area 0.25 in in from the sides
#                                                 and 0.5 in from top and bottom on Letter)
#   scripts/cups-sandbox.sh stop DIR              stops that cupsd by its pid and removes DIR
# After start, DIR/socket is the server: CUPS_SERVER=DIR/socket reaches it. Exit code 77
# when cupsd, lpadmin or the cups-pdf driver is missing (the caller skips).
# cups-pdf writes each job as a PDF into the folder /etc/cups/cups-pdf.conf names
# (${HOME}/PDF of the submitting user on Debian).
set -euo pipefail
cmd="${1:-}"
dir="${2:-}"
printer="${3:-PDF}"
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
[ -n "$dir" ] && [ "${dir:0:1}" = / ] || { echo "usage: $0 start|stop ABSOLUTE_DIR [PRINTER]" >&2; exit 2; }

# The PDF reaches cups-pdf as PostScript. Ghostscript's conversion (the default)
# loses the text of embedded subset fonts; pdftocairo keeps it, so that what was
# printed can be read back as words.
add_printer() {
    local model=(-m "$ppd")
    if [ "${2:-}" = margins ]; then
        # The same driver with a printable area smaller than the paper, as most
        # office printers have.
        sed -e 's|^\*HWMargins:.*|*HWMargins: 18 36 18 36|' \
            -e 's|^\*ImageableArea Letter/US Letter:.*|*ImageableArea Letter/US Letter: "18 36 594 756"|' \
            /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd > "$dir/margins.ppd"
        model=(-P "$dir/margins.ppd")
    fi
    lpadmin -p "$1" -E -v cups-pdf:/ "${model[@]}" -o pdftops-renderer-default=pdftocairo 2>/dev/null
    lpadmin -d "$1"
}

stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        pid="$(cat "$dir/cupsd.pid")"
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}

case "$cmd" in
start)
    for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/lib/cups/backend/cups-pdf; do
        [ -x "$tool" ] || { echo "SKIP: $tool is missing (install cups, cups-bsd, printer-driver-cups-pdf)" >&2; exit 77; }
    done
    [ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || { echo "SKIP: the cups-pdf PPD is missing" >&2; exit 77; }
    mkdir -p "$dir"/{spool,cache,state,tmp,log,ssl}
    # cupsd refuses to run jobs as root; its working folders belong to lp.
    chown -R lp "$dir"/{spool,cache,state,tmp} 2>/dev/null || true
    chmod 0755 "$dir"
    cat > "$dir/cupsd.conf" <<CONF
Listen $dir/socket
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerKeychain $dir/ssl
User lp
Group lp
SystemGroup root
CONF
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! > "$dir/cupsd.pid"
    export CUPS_SERVER="$dir/socket"
    for _ in $(seq 100); do
        [ -S "$dir/socket" ] && lpstat -r >/dev/null 2>&1 && break
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || { cat "$dir/log/"* >&2; stop; exit 1; }
        sleep 0.1
    done
    lpstat -r >/dev/null 2>&1 || { echo "cupsd did not start" >&2; cat "$dir/log/"* >&2 || true; stop; exit 1; }
    if [ "$printer" != "-" ]; then
        add_printer "$printer"
    fi
    echo "$dir/socket" ;;
add)
    export CUPS_SERVER="$dir/socket"
    add_printer "$printer" "${4:-}" ;;
stop)
    stop ;;
*)
    echo "usage: $0 start|stop ABSOLUTE_DIR [PRINTER]" >&2
    exit 2 ;;
esac
