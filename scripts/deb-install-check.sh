#!/usr/bin/env bash
# Unpacks the Debian package into a throwaway root (dpkg -x, nothing is installed on
# the machine) and uses the programs there as installed: the batch tool prints the
# installed sample songbook to PDF and makes a new book from the installed layout
# template, which proves that it finds its data folder (../share/cantorelle beside
# bin/) and not the build tree's or the repository's; the installed desktop entry,
# metainfo and manual pages are checked as they lie.
# Usage: scripts/deb-install-check.sh PACKAGE.deb
set -euo pipefail
deb="$(realpath "$1")"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
root="$tmp/root"
dpkg -x "$deb" "$root"
cli="$root/usr/bin/cantorelle-cli"
data="$root/usr/share/cantorelle"

# The installed program alone: no data folder named in the environment, a home of
# its own (the user's copy of the layout template goes there), started elsewhere.
mkdir -p "$tmp/home" "$tmp/work" "$tmp/run"
chmod 700 "$tmp/run"
run() {
    (cd "$tmp/work" && env -u CANTORELLE_DATA_DIR HOME="$tmp/home" \
        XDG_DATA_HOME="$tmp/home/.local/share" XDG_CONFIG_HOME="$tmp/home/.config" \
        XDG_RUNTIME_DIR="$tmp/run" "$cli" "$@")
}

version="$(dpkg-deb -f "$deb" Version)"
got="$(run version)" || true
[ "$got" = "cantorelle-cli $version" ] || fail "version says '$got', the package is $version"

# The installed sample, printed by the installed batch tool.
if run pdf "$data/samples/sample.sgb" "$tmp/work/sample.pdf" &&
    [ "$(head -c 5 "$tmp/work/sample.pdf")" = "%PDF-" ]; then
    pages="$(pdfinfo "$tmp/work/sample.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')"
    if [ "${pages:-0}" -gt 1 ]; then
        echo "ok: the installed sample printed to a PDF of $pages pages"
    else
        fail "the PDF of the installed sample has '${pages}' pages"
    fi
else
    fail "cantorelle-cli pdf on the installed sample"
fi

# A new book takes its chord layouts from the installed layout.tpl, copied into the
# user's data folder first: the copy must be that very file.
printf '@title Check\nG       C\nAmazing grace\n' >"$tmp/work/check.txt"
if run make-book "$tmp/work/new.sgb" "$tmp/work/check.txt"; then
    copy="$tmp/home/.local/share/Zelvo Software/Cantorelle/layout.tpl"
    if [ -f "$copy" ] && cmp -s "$copy" "$data/layout.tpl"; then
        echo "ok: a new book's layouts come from the installed layout.tpl"
    else
        fail "the user's layout template is not a copy of the installed one"
    fi
    run info "$tmp/work/new.sgb" | tr -d ' \n' | grep -q '"layouts":\[{' ||
        fail "the new book has no layouts"
else
    fail "cantorelle-cli make-book with the installed data"
fi

# The help topics and icons the desktop program reads are there.
for f in help/1000.html help/help.css icons/cantorelle.svg icons/save.svg layout.tpl; do
    [ -s "$data/$f" ] || fail "share/cantorelle/$f is missing"
done

# Each hicolor PNG is as large as its folder says (width and height from the header).
for png in "$root"/usr/share/icons/hicolor/*x*/apps/cantorelle.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    read -r w3 w4 h3 h4 < <(od -An -tu1 -j18 -N6 "$png" | awk '{print $1, $2, $5, $6}')
    [ "$((w3 * 256 + w4))x$((h3 * 256 + h4))" = "$size" ] || fail "icon $size is $((w3 * 256 + w4))x$((h3 * 256 + h4))"
done

# Desktop entry and metainfo as installed (appstreamcli also checks the entry and
# icons the metainfo names).
desktop-file-validate "$root/usr/share/applications/cantorelle.desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$tmp/appstream.log")"

# The manual pages render without a warning, and cantorelle-cli's names every verb.
for page in cantorelle cantorelle-cli; do
    file="$root/usr/share/man/man1/$page.1.gz"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >"$tmp/$page.txt")" ||
        fail "man $page"
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
done
verbs="$(run --help | sed -n '/^verbs:/,$s/^  \([^ ]*\) .*/\1/p')"
for verb in $verbs; do
    grep -q "^   $verb\$" "$tmp/cantorelle-cli.txt" || fail "the manual page has no section for '$verb'"
done
[ -n "$verbs" ] || fail "the installed cantorelle-cli lists no verbs"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the unpacked package failed"
    exit 1
fi
echo "ok: the unpacked package works ($(wc -w <<<"$verbs") verbs in its manual page)"
