#!/usr/bin/env bash
# The window tests under valgrind's leak checker, two at a time (slow: about a minute). Non-zero
# on any error or leak that is not one of the suppressions, each of which says why it lies
# outside our code.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need valgrind jq
# Each program runs with the environment its CTest test gives it, not plain offscreen: the graph's
# tests, for one, need a screen with room for the graph beside the main window.
tests=$(ctest --preset release --show-only=json-v1)
environment_of() {
    jq -r --arg program "$(pwd -P)/build/release/tests/ui/$1" '.tests[] |
        select(.command == [$program]) | .properties[]? | select(.name == "ENVIRONMENT") |
        .value[]' <<<"$tests"
}
# Qt's regular expressions (the save dialog's name filters) run code that PCRE2 compiles at run
# time; valgrind cannot follow it and reports uninitialised reads inside it.
under_valgrind() {
    local environment
    mapfile -t environment < <(environment_of "$1")
    env QT_QPA_PLATFORM=offscreen "${environment[@]}" QT_ENABLE_REGEXP_JIT=0 valgrind --leak-check=full \
        --errors-for-leak-kinds=definite,indirect,possible --suppressions=tests/ui/support/valgrind.supp \
        --error-exitcode=3 --num-callers=30 "build/release/tests/ui/$1" -maxwarnings 0 2>&1 |
        grep -E '^==[0-9]+== (ERROR|.*lost:|.*suppressed:|Invalid|Conditional|Use of|Mismatched)|Totals'
}
# Two at a time: valgrind runs each program on one core.
zv_two_at_a_time under_valgrind main_window/{main_window_fields,main_window_run,main_window_clipboard,main_window_save,main_window_menu,about}_tests graph/graph_tests
