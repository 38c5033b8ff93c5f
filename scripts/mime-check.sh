#!/usr/bin/env bash
# Checks that the desktop takes a songbook for a songbook: with the MIME type
# installed in a private XDG_DATA_HOME, a copy of the sample book named *.sgb is
# application/x-cantorelle-songbook, although shared-mime-info also maps *.sgb to
# application/x-gameboy-rom (the two globs tie, so the magic decides), and a book
# without the extension is still found by its magic. Without the type, the same
# copy is a Game Boy ROM: the check sees the clash it guards against.
# Usage: scripts/mime-check.sh MIME_XML SAMPLE_BOOK
set -euo pipefail
xml="$(realpath "$1")"
sample="$(realpath "$2")"
ours=application/x-cantorelle-songbook
failures=0

for tool in gio update-mime-database; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/deps.sh test installs it)"
        exit 1
    fi
done
if [ ! -f /usr/share/mime/packages/freedesktop.org.xml ]; then
    echo "FAIL: shared-mime-info's database is missing (scripts/deps.sh test installs it)"
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp "$sample" "$tmp/book.sgb"
cp "$sample" "$tmp/book"
# A book that also carries the Game Boy ROM's magic (its logo bytes at offset 260,
# bit 7 of byte 323 clear): both magics match, and the priority alone decides.
cp "$sample" "$tmp/both.sgb"
printf '\xce\xed\x66\x66\xcc\x0d\x00\x0b\x03\x73\x00\x83\x00\x0c\x00\x0d\x00\x08\x11\x1f\x88\x89\x00\x0e' |
    dd of="$tmp/both.sgb" bs=1 seek=260 conv=notrunc status=none
printf '\x00' | dd of="$tmp/both.sgb" bs=1 seek=323 conv=notrunc status=none

# The content type as GLib's shared-mime-info reader sees it, with only the
# system's database and the private one.
content_type() {
    XDG_DATA_HOME="$tmp/share" XDG_DATA_DIRS=/usr/share \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

expect() {
    local what="$1" file="$2" want="$3" got
    got="$(content_type "$file")"
    if [ "$got" = "$want" ]; then
        echo "ok: $what: $got"
    else
        echo "FAIL: $what: '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

# The clash, seen without our type.
mkdir -p "$tmp/share"
expect "a book named .sgb, without the Cantorelle type" "$tmp/book.sgb" application/x-gameboy-rom
expect "a book with both magics, without the Cantorelle type" "$tmp/both.sgb" application/x-gameboy-rom

# The Game Boy ROM type's magic has the default priority (50); ours must stand above it.
priority="$(sed -n 's/.*<magic priority="\([0-9]*\)".*/\1/p' "$xml")"
if [ -n "$priority" ] && [ "$priority" -gt 50 ]; then
    echo "ok: magic priority $priority is above 50"
else
    echo "FAIL: magic priority '${priority}' is not above 50"
    failures=$((failures + 1))
fi

mkdir -p "$tmp/share/mime/packages"
cp "$xml" "$tmp/share/mime/packages/"
update-mime-database "$tmp/share/mime" >/dev/null 2>&1
expect "a book named .sgb" "$tmp/book.sgb" "$ours"
expect "a book without extension" "$tmp/book" "$ours"
expect "a book that also has the Game Boy ROM magic" "$tmp/both.sgb" "$ours"
# xdg-mime, where it is there, asks the same database (or the desktop's own tool).
if command -v xdg-mime >/dev/null; then
    got="$(XDG_DATA_HOME="$tmp/share" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$tmp/book.sgb" || true)"
    echo "note: xdg-mime query filetype says: ${got:-nothing}"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures MIME check(s) failed"
    exit 1
fi
