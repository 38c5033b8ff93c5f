#!/usr/bin/env bash
# Plants each kind of crossing include in a small source tree and checks that
# scripts/check-layers.sh fails on every one of them and passes the clean tree.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

qt="$work/qt/QtWidgets"
mkdir -p "$qt" && touch "$qt/QWidget" "$qt/qwidget.h"

# A clean tree: base < model < shell, shell with a ui/ folder.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/docs" "$work/tree/src/base" "$work/tree/src/model" \
        "$work/tree/src/shell/ui"
    echo 'Order of layers, lowest first: base, model, shell.' >"$work/tree/docs/ARCHITECTURE.md"
    echo '#pragma once' >"$work/tree/src/base/Units.h"
    printf '#include "base/Units.h"\n#include "../base/Units.h"\n' >"$work/tree/src/model/Song.h"
    printf '#include "model/Song.h"\n' >"$work/tree/src/shell/ProjectTree.h"
    printf '#include "ProjectTree.h"\n#include "../ProjectTree.h"\n#include <QWidget>\n' \
        >"$work/tree/src/shell/ui/mdiMain.h"
    printf '#include "mdiMain.h"\n' >"$work/tree/src/shell/ui/mdiMain.cpp"
}

failures=0
expect() { # expect pass|fail description
    local want=$1 what=$2 got=pass
    bash "$check" "$work/tree" "$qt" >"$work/out" 2>&1 || got=fail
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: the check should $want but did $got" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

make_tree
expect pass "a clean tree"

declare -A planted=(
    ["a quoted relative include of a layer above"]='src/model/Song.cpp|#include "../shell/ProjectTree.h"'
    ["a core file including ui/ beside it"]='src/shell/Commands.cpp|#include "ui/mdiMain.h"'
    ["a core file including another folder's ui/"]='src/shell/Other.cpp|#include "shell/ui/mdiMain.h"'
    ["a layer above by its folder name"]='src/base/Units.cpp|#include "model/Song.h"'
    ["a widget header in a core file"]='src/model/Song.cpp|#include <QWidget>'
    ["a widget header by module in a core file"]='src/base/Units.cpp|#include <QtWidgets/QWidget>'
)
for what in "${!planted[@]}"; do
    make_tree
    spec=${planted[$what]}
    echo "${spec#*|}" >>"$work/tree/${spec%%|*}"
    expect fail "$what"
done

[ $failures -eq 0 ] || exit 1
echo "check-layers-selftest: every planted crossing was caught"
