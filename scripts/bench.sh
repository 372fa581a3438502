#!/usr/bin/env bash
# Builds and runs the benchmarks: a frame of game logic, then the game's window against a bare SDL program on a
# virtual desktop of its own. Options go to the logic benchmark, e.g. --benchmark_filter=Level.
source "$(dirname "$0")/checks.sh"

build release --target resources logic_bench picture_bench
build/bin/logic_bench "$@"
build/bin/picture_bench
