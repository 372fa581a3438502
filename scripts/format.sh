#!/usr/bin/env bash
# Formats every source file, or with --check only says which ones need it.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[ "${1:-}" = --check ] && options=(--dry-run --Werror)
find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format "${options[@]}"
