#!/usr/bin/env bash
# The static checks: formatting, clang-tidy and cppcheck over the program's own code. Needs a
# configured release build for the compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need clang-format clang-tidy cppcheck
sources=$(git ls-files 'core/*.cpp' 'presets/*.cpp' 'analysis/*.cpp' 'screens/*.cpp' 'ui/*.cpp')
headers=$(git ls-files 'core/*.h' 'presets/*.h' 'analysis/*.h' 'screens/*.h' 'ui/*.h' 'web/*.h')

# The page's C++ is formatted too; its bridge is compiled only by emscripten.
clang-format --dry-run --Werror $sources $headers $(git ls-files 'web/*.cpp') $(git ls-files 'tests/*.cpp' 'tests/*.h' 'test_support/*.cpp' 'test_support/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp')

# In parallel: each file parses all of Qt's headers.
tidy=$(printf '%s\n' $sources | xargs -P "$zv_jobs" -n 1 clang-tidy --quiet -p build/release \
    --extra-arg=-Wno-unknown-warning-option 2>&1 | grep -vE '^[0-9]+ warnings? generated\.$' || true)
if grep -q 'error:' <<<"$tidy"; then
    printf '%s\n' "$tidy"
    exit 1
fi

qt=/usr/include/x86_64-linux-gnu/qt6
cppcheck --enable=warning,performance,portability --std=c++20 --library=qt --inline-suppr --quiet \
    --error-exitcode=1 --suppress='*:/usr/*' --suppress=toomanyconfigs \
    -I . -I build/release \
    -I $qt -I $qt/QtCore -I $qt/QtGui -I $qt/QtWidgets $sources
echo "static checks: clean"
