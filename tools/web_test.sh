#!/usr/bin/env bash
# The page's tests in Debian's chromium, headless, driven by playwright-core from npm (no
# browser is downloaded): the page built by web.sh, the desktop's texts from the release build.
# Set ZENTRAVIK_WEB_PROBLEMS for another number of random problems (1000).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_web_test_env
export ZENTRAVIK_SCREENSHOTS=$PWD/build/web-tests/screenshots
node --test tests/web/
