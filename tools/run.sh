#!/usr/bin/env bash
# Builds the program (installing what building and running need) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_run_packages[@]}"
zv_build release
exec build/release/ui/zentravik "$@"
