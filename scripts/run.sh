#!/usr/bin/env bash
# Sets up, builds and starts the program. Without a display it starts one of its own, virtual,
# and says how to take a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    number=99
    while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
        number=$((number + 1))
    done
    export DISPLAY=:$number
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp &
    xvfb=$!
    trap 'kill "$xvfb"' EXIT
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X$number ]] && break
        sleep 0.1
    done
    echo "No display: started on the virtual display $DISPLAY."
    echo "Screenshot: import -display $DISPLAY -window root zorvik.png"
fi
./build/zorvik
