#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for the given
# number of seconds (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
source tools/setup.sh
# The fuzz preset builds the core's tests too, with clang's own sanitizer runtime.
zv_need cmake ninja-build clang libclang-rt-14-dev "${zv_test_packages[@]}"

cmake --preset fuzz
cmake --build --preset fuzz
# Two at a time: each fuzzer runs on one core.
fuzz_one() {
    local corpus rc=0
    corpus=$(mktemp -d)
    cp fuzz/corpus/$1/* "$corpus"/
    # A slow input is reported as a failure, not waited out; a sound one takes milliseconds.
    build/fuzz/fuzz/fuzz_$1 -max_total_time="$seconds" -timeout=10 -max_len=4096 "$corpus" || rc=$?
    rm -rf "$corpus"
    return "$rc"
}
zv_two_at_a_time fuzz_one analysis field_text gomory problem_file run sensitivity
