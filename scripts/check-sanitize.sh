#!/usr/bin/env bash
# Runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer. Options go to ctest.
source "$(dirname "$0")/checks.sh"

build release --target resources
build sanitize
ctest --preset sanitize -j "$(nproc)" "$@"
