# What test.sh and the check-*.sh scripts start with: the project's folder, its packages and a way to build.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# build PRESET [build options]. Warnings are errors in CI.
build() {
    cmake --preset "$1" ${CI:+-DTUMBRIX_WERROR=ON} >/dev/null
    cmake --build --preset "$@"
}
