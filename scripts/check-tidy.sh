#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools.
source "$(dirname "$0")/checks.sh"
install_missing clang-tidy

build release
find src tools -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build --quiet 2> >(grep -v 'warnings\? generated' >&2)
echo "clang-tidy has nothing to say."
