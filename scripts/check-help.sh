#!/usr/bin/env bash
# The help topics hang together: every English topic has a translation in each
# language folder (help/de/...), every page is UTF-8 and declares it, and every
# link and style sheet a page names (href/src, not a web address) is a file that
# exists, relative to the page. A translated page names the program's commands,
# buttons and labels as the user sees them: every bold text in it (each part of
# a menu path "A &gt; B" on its own) is a translation in TRANSLATIONS_FOLDER/
# cantorelle_<language>.ts, without its access key and trailing colon.
# Usage: scripts/check-help.sh HELP_FOLDER TRANSLATIONS_FOLDER
set -euo pipefail
help="${1:?usage: check-help.sh HELP_FOLDER TRANSLATIONS_FOLDER}"
translations="${2:?usage: check-help.sh HELP_FOLDER TRANSLATIONS_FOLDER}"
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
        [ -f "$folder${page##*/}" ] || fail "$page has no translation in $folder"
    done
done
# The texts of a .ts file's translations as shown: entities decoded, access keys
# ("&", not "&&") and a trailing colon dropped; one a line.
shown_texts() {
    grep -o '<translation>[^<]*</translation>' "$1" |
        sed -E -e 's|</?translation>||g' -e "s/&apos;/'/g" -e 's/&quot;/"/g' \
            -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;&amp;/\x01/g' -e 's/&amp;//g' \
            -e 's/\x01/\&/g' -e 's/:$//'
}
for folder in "${languages[@]}"; do
    language=$(basename "$folder")
    ts="$translations/cantorelle_$language.ts"
    if [ ! -f "$ts" ]; then
        fail "help in $folder has no translation file $ts"
        continue
    fi
    known=$(mktemp)
    shown_texts "$ts" | sort -u >"$known"
    for page in "$folder"*.html; do
        while IFS= read -r text; do
            fail "$page names \"$text\", which is no text of ${ts##*/}"
        done < <(tr '\n' ' ' <"$page" | grep -oE '<b>[^<]*</b>' |
            sed -E -e 's|</?b>||g' -e 's/ &gt; /\n/g' -e 's/ +/ /g' -e 's/^ | $//g' |
            grep -vxF -f "$known" || true)
    done
    rm -f "$known"
done
pages=("$help"/*.html "$help"/*/*.html)
# One pass over all pages for each check (a process per page is slow on a busy machine).
while IFS= read -r page; do
    fail "$page is not UTF-8"
done < <(LC_ALL=C.UTF-8 grep -laxv '.*' "${pages[@]}" || true)
while IFS= read -r page; do
    fail "$page does not declare UTF-8"
done < <(grep -Li '<meta charset="utf-8">' "${pages[@]}" || true)
while IFS= read -r hit; do
    page="${hit%%:*}"
    target="${hit#*:}"
    target="${target#*=\"}"
    target="${target%\"}"
    case "$target" in
    http:* | https:* | mailto:* | '#'*) continue ;;
    esac
    [ -f "${page%/*}/${target%%#*}" ] || fail "$page links to $target, which does not exist"
done < <(grep -oHE '(href|src)="[^"]*"' "${pages[@]}")
[ $status -eq 0 ] && echo "help topics: ${#english[@]} pages, each translated, every link resolves"
exit $status
