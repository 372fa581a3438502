#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/format.sh --check
cmake --preset release ${CI:+-DTUMBRIX_WERROR=ON}
cmake --build --preset release
ctest --preset release -j "$(nproc)"
