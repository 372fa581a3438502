#!/usr/bin/env bash
# Runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer. Options go to ctest.
source "$(dirname "$0")/checks.sh"

build release --target resources
build sanitize

# The OpenGL driver that a window loads is unloaded again when it closes, and the little it leaks could then
# no longer be told from the game's own leaks. Loaded from the start, it stays, and it keeps what it holds.
multiarch=$(gcc -print-multiarch)
export LD_PRELOAD="/lib/$multiarch/libGL.so.1 /lib/$multiarch/libGLX_mesa.so.0 /usr/lib/$multiarch/dri/swrast_dri.so"
export ASAN_OPTIONS=verify_asan_link_order=0
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize.supp:print_suppressions=0"
ctest --preset sanitize -j "$(nproc)" "$@"
