#!/usr/bin/env bash
# Checks all fifteen levels as their designers do: each route, holding still, the clumsy player, and hours of random
# play that must never get the ball into the ground.
source "$(dirname "$0")/checks.sh"

build release --target resources tumbrix-solve
build/bin/tumbrix-solve --check --threads "$(nproc)" $(seq 15)
