#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_build release
exec build/release/ui/zentravik "$@"
