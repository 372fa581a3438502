#!/usr/bin/env bash
# Checks all fifteen levels as their designers do: each route, holding still, the clumsy player, and hours of random
# play that must never get the ball into the ground. The finer survey starts the random play and plans the clumsy
# player's moves from other places, so it finds what the coarse one passes by.
source "$(dirname "$0")/checks.sh"

build release --target resources tumbrix-solve
for grain in 1 4; do
    echo "Survey grain $grain"
    build/bin/tumbrix-solve --check --grain "$grain" --threads "$(nproc)" $(seq 15)
done
