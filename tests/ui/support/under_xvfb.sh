#!/usr/bin/env bash
# Runs a command against a private X server of its own with openbox as its window manager, for
# the tests that need the X11 clipboard or a window manager's focus (the offscreen platform has
# neither). Display numbers are taken from a high band so that no desktop or other test server
# is disturbed.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb не установлен" >&2
    exit 1
fi
for _ in $(seq 1 20); do
    display=$((600 + RANDOM % 300))
    [[ -e /tmp/.X${display}-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 1 50); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$server" 2>/dev/null; then
        wm=
        if command -v openbox >/dev/null; then
            DISPLAY=":$display" openbox >/dev/null 2>&1 &
            wm=$!
            sleep 0.5
        fi
        status=0
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
        [[ -n $wm ]] && kill "$wm" 2>/dev/null
        kill "$server"
        wait "$server" 2>/dev/null || true
        exit "$status"
    fi
done
echo "не удалось запустить Xvfb" >&2
exit 1
