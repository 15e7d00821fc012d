#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test; non-zero on any failure.
# The last line counts both suites' tests: "тесты: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_run_packages[@]}" "${zv_test_packages[@]}"
# The optimised build that run.sh starts is the one tested: the differential test is heavy.
zv_build release ZENTRAVIK_TESTS=ON ZENTRAVIK_BENCH=ON

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
ctest --preset release 2>&1 | tee "$logs/ctest" || status=1
# The page in a browser, where there is one (CI installs chromium first).
if command -v chromium >/dev/null; then
    tools/web_test.sh 2>&1 | tee "$logs/page" || status=1
fi

# ctest ends with "100% tests passed, 0 tests failed out of 432", node's test runner with
# "# pass 12" and "# fail 0" (or "ℹ pass 12" at a terminal). A suite that ended without its
# count, as a crashed one does, counts as one failure.
page_count() { # WORD: the count the page's runner gives after "# WORD", 0 if none
    local n
    n=$(sed -nE "s/^(#|ℹ) $1 ([0-9]+)\$/\\2/p" "$logs/page" | tail -n 1)
    echo "${n:-0}"
}
if read -r failed total < <(sed -nE 's/.*tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' \
    "$logs/ctest" | tail -n 1); then
    passed=$((total - failed))
else
    passed=0
    failed=1
fi
if [[ -f $logs/page ]]; then
    if grep -qE '^(#|ℹ) pass [0-9]+$' "$logs/page"; then
        passed=$((passed + $(page_count pass)))
        failed=$((failed + $(page_count fail) + $(page_count cancelled)))
    else
        failed=$((failed + 1))
    fi
fi
echo
echo "тесты: $passed passed, $failed failed"
exit "$status"
