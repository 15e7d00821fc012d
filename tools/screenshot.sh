#!/usr/bin/env bash
# Starts the program under Xvfb with a window manager and saves a screenshot of the screen.
# Usage: tools/screenshot.sh OUT.png [SCALE] [xdotool steps after start-up…]
set -euo pipefail
out=$(realpath -m "$1")
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need xvfb openbox xdotool imagemagick
scale=${2:-1}
shift $(( $# >= 2 ? 2 : 1 ))
bin=${ZENTRAVIK_BIN:-build/debug/ui/zentravik}
display=:${ZENTRAVIK_DISPLAY:-77}

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1
DISPLAY=$display QT_SCALE_FACTOR=$scale "$bin" &
app=$!
sleep 2
for step in "$@"; do
    DISPLAY=$display bash -c "$step"
    sleep 1
done
DISPLAY=$display import -window root "$out"
