#!/usr/bin/env bash
# The page's tests in Debian's chromium, headless, driven by playwright-core from npm (no
# browser is downloaded): the page built by web.sh, the desktop's texts from the release build.
# Set ZENTRAVIK_WEB_PROBLEMS for another number of random problems (1000).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_browser_packages[@]}"
command -v npm >/dev/null || zv_need npm
tools/web.sh
zv_build release ZENTRAVIK_TESTS=ON
mkdir -p build/web-tests
cp tests/web/package.json tests/web/package-lock.json build/web-tests/
if ! cmp -s tests/web/package-lock.json build/web-tests/node_modules/.package-lock.json 2>/dev/null; then
    (cd build/web-tests && npm ci --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH=$PWD/build/web-tests/node_modules
export ZENTRAVIK_PAGE=$PWD/build/web/index.html
export ZENTRAVIK_EXPECTED_TEXTS=$PWD/build/release/tests/web/web_expected_texts
export ZENTRAVIK_SCREENSHOTS=$PWD/build/web-tests/screenshots
node --test tests/web/
