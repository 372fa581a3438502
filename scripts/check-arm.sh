#!/usr/bin/env bash
# Cross-compiles the game for 32-bit ARM, and checks that every level's route plays there exactly as it does here.
source "$(dirname "$0")/checks.sh"
dpkg --print-foreign-architectures | grep -qx armhf || as_root dpkg --add-architecture armhf
install_missing g++-arm-linux-gnueabihf qemu-user libpugixml-dev:armhf libfmt-dev:armhf

build release --target tumbrix-replay resources
build arm

for route in assets/levels/level*.route; do
    level=$(basename "$route" .route)
    level=$((10#${level#level}))
    options=(--resources build/resources --level "$level" "$route")
    build/bin/tumbrix-replay --trace build-arm/here.trace "${options[@]}" >/dev/null
    qemu-arm build-arm/bin/tumbrix-replay --trace build-arm/arm.trace "${options[@]}" >/dev/null
    [ -s build-arm/here.trace ]
    cmp build-arm/here.trace build-arm/arm.trace
    echo "$route: the same $(wc -l <build-arm/arm.trace) frames on ARM"
done
