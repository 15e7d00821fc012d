#!/usr/bin/env bash
# The page's benchmarks in Debian's chromium (bench/web/page_bench.js, the tree's steps in
# bench/web/tree_bench.js and Gomory's in bench/web/gomory_bench.js): built and installed as
# web_test.sh does. ZENTRAVIK_BENCH_ROUNDS sets the rounds (15).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_web_test_env
# The native side of the page's run (bench/web/native_run.cpp).
zv_build release ZENTRAVIK_BENCH=ON
export ZENTRAVIK_NATIVE_RUN=$PWD/build/release/bench/web/web_native_run
node bench/web/page_bench.js
node bench/web/tree_bench.js
node bench/web/gomory_bench.js
