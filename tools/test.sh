#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_run_packages[@]}" "${zv_test_packages[@]}"
# The optimised build that run.sh starts is the one tested: the differential test is heavy.
zv_build release ZENTRAVIK_TESTS=ON ZENTRAVIK_BENCH=ON
ctest --preset release
# The page in a browser, where there is one (CI installs chromium first).
if command -v chromium >/dev/null; then
    tools/web_test.sh
fi
