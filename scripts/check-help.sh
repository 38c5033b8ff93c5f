#!/usr/bin/env bash
# The help topics hang together: every English topic has a translation in each
# language folder (help/de/...), every page is UTF-8 and declares it, and every
# link and style sheet a page names (href/src, not a web address) is a file that
# exists, relative to the page.
# Usage: scripts/check-help.sh HELP_FOLDER
set -euo pipefail
help="${1:?usage: check-help.sh HELP_FOLDER}"
status=0
fail() {
    echo "$1" >&2
    status=1
}
shopt -s nullglob
english=("$help"/*.html)
[ ${#english[@]} -gt 0 ] || fail "no help topics in $help"
languages=("$help"/*/)
[ ${#languages[@]} -gt 0 ] || fail "no translated help in $help"
for folder in "${languages[@]}"; do
    for page in "${english[@]}"; do
        [ -f "$folder$(basename "$page")" ] || fail "$page has no translation in $folder"
    done
done
for page in "$help"/*.html "$help"/*/*.html; do
    iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "$page is not UTF-8"
    grep -qi '<meta charset="utf-8">' "$page" || fail "$page does not declare UTF-8"
    dir=$(dirname "$page")
    while IFS= read -r target; do
        case "$target" in
        http:* | https:* | mailto:* | '#'*) continue ;;
        esac
        file="${target%%#*}"
        [ -f "$dir/$file" ] || fail "$page links to $target, which does not exist"
    done < <(grep -oE '(href|src)="[^"]*"' "$page" | sed -E 's/^[a-z]+="(.*)"$/\1/')
done
[ $status -eq 0 ] && echo "help topics: ${#english[@]} pages, each translated, every link resolves"
exit $status
