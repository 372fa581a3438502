#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

install_missing "${GAME_PACKAGES[@]}"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build" --target tumbrix resources
exec "$root/build/bin/tumbrix" "$@"
