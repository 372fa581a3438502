#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
source "$(dirname "$0")/scripts/checks.sh"

scripts/format.sh --check
scripts/check-floors.sh
build release
ctest --preset release -j "$(nproc)"
