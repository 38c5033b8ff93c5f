#!/usr/bin/env bash
# Every translation is complete: lrelease compiles each translations/*.ts and must
# report no unfinished entry and no untranslated source text.
# Usage: scripts/check-translations.sh LRELEASE TRANSLATIONS_FOLDER
set -euo pipefail
lrelease="$1"
folder="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
shopt -s nullglob
files=("$folder"/*.ts)
if [ ${#files[@]} -eq 0 ]; then
    echo "no translations in $folder" >&2
    exit 1
fi
for ts in "${files[@]}"; do
    out=$("$lrelease" "$ts" -qm "$tmp/$(basename "${ts%.ts}").qm" 2>&1)
    echo "$out"
    if ! grep -Eq 'Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$out"; then
        echo "FAIL: $ts has unfinished entries (or none at all)" >&2
        status=1
    fi
    if grep -qi 'untranslated' <<<"$out"; then
        echo "FAIL: $ts has untranslated entries" >&2
        status=1
    fi
done
exit $status
