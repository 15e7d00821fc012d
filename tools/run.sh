#!/usr/bin/env bash
# Builds the program (installing what building and running need) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_run_packages[@]}"
# A build that test.sh made, tests and all, is used as it is; a new one is of the program only,
# so that no test library is needed.
if [[ -f build/release/build.ninja ]]; then
    zv_build release
else
    zv_build release ZENTRAVIK_TESTS=OFF ZENTRAVIK_BENCH=OFF
fi
exec build/release/ui/zentravik "$@"
