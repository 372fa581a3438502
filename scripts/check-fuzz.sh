#!/usr/bin/env bash
# Fuzzes the save, level and string-table loaders side by side: check-fuzz.sh [SECONDS], 20 unless given.
source "$(dirname "$0")/checks.sh"
install_missing clang libclang-rt-14-dev

build release --target resources
build fuzz

# fuzz NAME SEED_FILES...
fuzz() {
    local name=$1 corpus=build-fuzz/corpus-$1
    shift
    mkdir -p "$corpus"
    cp "$@" "$corpus"
    if "build-fuzz/bin/fuzz-$name" -seed=1 -max_total_time="$seconds" -artifact_prefix=build-fuzz/ "$corpus" 2>"$corpus.log"; then
        echo "$name: $(tail -n 1 "$corpus.log")"
    else
        tail -n 60 "$corpus.log"
        return 1
    fi
}

seconds=${1:-20}
fuzz save tests/data/savedata.dat & runs=($!)
fuzz level tests/data/level.nrbf build/resources/SerializedLevels/*.nrbf & runs+=($!)
fuzz strings assets/strings/lang.xml & runs+=($!)
for run in "${runs[@]}"; do wait "$run"; done
