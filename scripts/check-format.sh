#!/usr/bin/env bash
# Fails, naming the files, when a C++ source under src/ tests/ bench/ fuzz/ differs from
# what clang-format makes of it with the project's .clang-format.
# Usage: scripts/check-format.sh [clang-format binary]
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${1:-${CLANG_FORMAT:-clang-format}}"
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-format: $tool not found (scripts/deps.sh test installs it)" >&2
    exit 1
fi
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
bad=()
for f in "${files[@]}"; do
    "$tool" --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: these files are not formatted (run clang-format -i on them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
