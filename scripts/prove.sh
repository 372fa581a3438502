#!/bin/sh
# Proves levels again after a change: bakes them, writes their routes and checks them.
# Usage: scripts/prove.sh [options of tumbrix-solve] LEVEL...
set -eu
cd "$(dirname "$0")/.."

[ -f build/build.ninja ] || cmake --preset release
cmake --build build --target resources tumbrix-solve
build/bin/tumbrix-solve "$@"
build/bin/tumbrix-solve --check "$@"
