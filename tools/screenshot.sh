#!/usr/bin/env bash
# Starts the program under Xvfb with a window manager and saves a screenshot of the screen.
# Usage: tools/screenshot.sh OUT.png [SCALE] [xdotool steps after start-up…]
# The program is the release build, brought up to date first, unless ZENTRAVIK_BIN names
# another; the display is :77 unless ZENTRAVIK_DISPLAY gives another number.
set -euo pipefail
out=$(realpath -m "$1")
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need xvfb openbox xdotool imagemagick
scale=${2:-1}
shift $(( $# >= 2 ? 2 : 1 ))
if [[ -z ${ZENTRAVIK_BIN:-} ]]; then
    zv_need "${zv_run_packages[@]}"
    zv_build release
fi
bin=${ZENTRAVIK_BIN:-build/release/ui/zentravik}
number=${ZENTRAVIK_DISPLAY:-77}
display=:$number
# A display already running belongs to someone else: a picture of it would show their windows.
if [[ -e /tmp/.X$number-lock ]]; then
    echo "Дисплей $display уже занят (/tmp/.X$number-lock); укажите свободный в ZENTRAVIK_DISPLAY" >&2
    exit 1
fi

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
