#!/usr/bin/env bash
# Builds and runs the benchmarks. Options go to each benchmark program, e.g. --benchmark_filter=FullMap.
source "$(dirname "$0")/checks.sh"

build release --target resources logic_bench
build/bin/logic_bench "$@"
