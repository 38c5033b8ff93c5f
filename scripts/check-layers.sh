#!/usr/bin/env bash
# Fails when an include crosses the layers of src/:
#  - a core file (outside a ui/ folder) includes a Qt Widgets or Qt Print Support header,
#    or a header of any ui/ folder;
# A quoted include is resolved against the including file's folder first (so
# "../shell/X.h" and "ui/X.h" count as what they name), then against src/.
#  - a file includes a folder above its own in the order of layers that docs/ARCHITECTURE.md
#    writes on its line "Order of layers, lowest first: a, b, c".
# A ui/ file may include ui/ headers and core headers of its own or a lower layer.
# Usage: scripts/check-layers.sh [source root] [Qt header folder...]
# The Qt header folders (QtWidgets, QtPrintSupport) name the class headers that count as
# widget headers; without them the script looks for them under /usr/include.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
shift || true
cd "$root"

order_line=$(grep -m1 -E '^Order of layers, lowest first:' docs/ARCHITECTURE.md || true)
if [ -z "$order_line" ]; then
    echo "check-layers: docs/ARCHITECTURE.md has no line 'Order of layers, lowest first: ...'" >&2
    exit 1
fi
IFS=', ' read -r -a layers <<<"$(echo "${order_line#*:}" | tr -d '`.')"
declare -A rank=()
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done

# Widget header names: every header of the QtWidgets and QtPrintSupport modules.
qt_dirs=("$@")
if [ ${#qt_dirs[@]} -eq 0 ]; then
    mapfile -t qt_dirs < <(find /usr/include -maxdepth 4 -type d \
        \( -name QtWidgets -o -name QtPrintSupport \) 2>/dev/null)
fi
declare -A widget_header=()
for d in "${qt_dirs[@]}"; do
    case "${d##*/}" in QtWidgets | QtPrintSupport) ;; *) continue ;; esac
    [ -d "$d" ] || continue
    for h in "$d"/*; do
        widget_header[${h##*/}]=1
    done
done
if [ ${#widget_header[@]} -eq 0 ]; then
    echo "check-layers: found no QtWidgets headers to check against" >&2
    exit 1
fi

# Sets $normalized to the path with "." and ".." folded away (no file system access,
# no subshell: this runs for every include).
normalize() {
    local -a parts=() out=()
    local part IFS=/
    local -
    set -f # split on "/" without globbing
    parts=($1)
    for part in "${parts[@]}"; do
        case "$part" in
            "" | .) ;;
            ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != .. ]; then
                    unset 'out[-1]'
                else
                    out+=(..)
                fi ;;
            *) out+=("$part") ;;
        esac
    done
    normalized="${out[*]}"
}

faults=0
fault() {
    echo "$1:$2: $3" >&2
    faults=$((faults + 1))
}

while IFS= read -r file; do
    rel="${file#src/}"
    folder="${rel%%/*}"
    if [ -z "${rank[$folder]+x}" ]; then
        fault "$file" 0 "folder '$folder' is not in the order of layers"
        continue
    fi
    is_ui=0
    case "$rel" in */ui/*) is_ui=1 ;; esac
    while IFS=: read -r line text; do
        if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header="${BASH_REMATCH[1]}"
            module="${header%%/*}"
            name="${header##*/}"
            if [ $is_ui -eq 0 ] && { [ "$module" = QtWidgets ] || [ "$module" = QtPrintSupport ] ||
                { [ "$module" = "$header" ] && [ -n "${widget_header[$name]+x}" ]; }; }; then
                fault "$file" "$line" "core file includes the widget header <$header>"
            fi
        elif [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header="${BASH_REMATCH[1]}"
            # A quoted include is found first beside the including file, then from src/.
            normalize "${file%/*}/$header"
            resolved=$normalized
            if [ ! -f "$resolved" ]; then
                normalize "src/$header"
                resolved=$normalized
                [ -f "$resolved" ] || continue # a generated or third-party header
            fi
            case "$resolved" in src/*) ;; *) continue ;; esac
            target_rel="${resolved#src/}"
            target="${target_rel%%/*}"
            [ "$target" != "$target_rel" ] || continue # not inside a folder of src/
            if [ -z "${rank[$target]+x}" ]; then
                continue
            fi
            case "$target_rel" in
                */ui/*)
                    if [ $is_ui -eq 0 ]; then
                        fault "$file" "$line" "core file includes the widget header \"$header\""
                    fi ;;
            esac
            if [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
                fault "$file" "$line" "$folder includes \"$header\" from $target, a layer above it"
            fi
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ $faults -gt 0 ]; then
    echo "check-layers: $faults include(s) cross the layers (order: ${layers[*]})" >&2
    exit 1
fi
echo "check-layers: includes follow the layers ${layers[*]}"
