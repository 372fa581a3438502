# The Debian 12 packages that the project needs, and how to get them. Sourced by the other scripts.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libopenal-dev libpango1.0-dev libcairo2-dev librsvg2-dev libpng-dev
    libpugixml-dev nlohmann-json3-dev libcli11-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-noto-cjk libgl1-mesa-dri xdg-utils
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool openbox libx11-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
