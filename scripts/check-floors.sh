#!/usr/bin/env bash
# Fails if an include points up a floor, or if anything but engine/desktop reaches for the platform's libraries.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A MAY_INCLUDE=(
    [engine]='engine'
    [shell]='engine|shell'
    [levelmap]='engine|shell|levelmap'
    [ball]='engine|shell|levelmap|ball'
    [levelplay]='engine|shell|levelmap|ball|levelplay'
    [menus]='engine|shell|menus'
    [app]='engine|shell|levelmap|ball|levelplay|menus|app'
)

offences() {
    for floor in "${!MAY_INCLUDE[@]}"; do
        grep -rnP "^#include \"(?!(${MAY_INCLUDE[$floor]})/)" "$floor" || true
    done
    grep -rnE --exclude-dir=desktop --exclude=Main.cpp '^#include "engine/desktop/' . || true
    grep -rnE --exclude-dir=desktop '^#include <(SDL|AL/|al\.h|alc\.h|pango|cairo)' . || true
}

if offences | grep .; then
    echo "These includes break the order of the floors." >&2
    exit 1
fi
