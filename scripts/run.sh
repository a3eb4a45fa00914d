#!/usr/bin/env bash
# Sets up, builds and starts the program. Without a display it starts one of its own, virtual,
# and says how to take a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    export DISPLAY=:99
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp &
    xvfb=$!
    trap 'kill "$xvfb"' EXIT
    sleep 1
    echo "No display: started on the virtual display $DISPLAY."
    echo "Screenshot: import -display $DISPLAY -window root zorvik.png"
fi
./build/zorvik
