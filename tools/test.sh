#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_build debug
ctest --preset debug
