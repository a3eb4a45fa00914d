#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a program on a Wayland desktop of its own: starts the compositor, with a
# runtime folder and a socket of its own, waits for the socket, runs the command with
# WAYLAND_DISPLAY naming it (by its full path) and a runtime folder of the command's own, and
# stops the compositor when the command ends.
#   weston: draws no frames for its programs, as GNOME does. It runs in a window on the X
#     server that DISPLAY names (xvfb-run), as that gives it a keyboard and a pointer: without
#     a seat no window of its programs ever has the keyboard.
#   sway: draws its programs' frames, as KDE Plasma does. Headless; it refuses to run as root,
#     so a root runs it as the user nobody, who then owns the runtime folder.
# Usage: with-compositor.sh weston|sway [--scale=N] [--debug] [--xwayland] COMMAND [ARGUMENT...];
# exits with the command's status. --debug turns on weston's debug extension, through which
# weston-debug reads where the compositor shows each window (the scene graph). --xwayland gives
# weston its X server for X11 programs, as a desktop session has it: the command then has
# DISPLAY naming that server, and WESTON_HOST_DISPLAY the one weston shows its screen on, which
# takes the pointer and the keyboard.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/stop-says-why.sh"
compositor=$1
shift
scale=1
if [[ ${1:-} == --scale=* ]]; then
    scale=${1#--scale=}
    shift
fi
debug=()
if [[ ${1:-} == --debug ]]; then
    debug=(--debug)
    shift
fi
xwayland=()
if [[ ${1:-} == --xwayland ]]; then
    xwayland=(--xwayland)
    shift
fi

# Only its owner may use a runtime folder.
runtime=$(mktemp -d)
command_runtime=$(mktemp -d)
server=
stop() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$runtime" "$command_runtime"
}
trap stop EXIT

case $compositor in
weston)
    # No idle time: the desktop would lock its screen in the middle of a long test.
    XDG_RUNTIME_DIR=$runtime weston --no-config --backend=x11-backend.so --use-pixman \
        --width=1200 --height=900 --scale="$scale" --idle-time=0 --socket=wayland-test \
        "${debug[@]}" "${xwayland[@]}" --log="$runtime/compositor.log" \
        2>>"$runtime/compositor.log" &
    ;;
sway)
    as_user=()
    if ((EUID == 0)); then
        chown 65534:65534 "$runtime"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    echo "output HEADLESS-1 resolution 1200x900 scale $scale" >"$runtime/config"
    chmod a+r "$runtime/config"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman \
        sway --config "$runtime/config" >"$runtime/compositor.log" 2>&1 &
    ;;
*)
    echo "usage: with-compositor.sh weston|sway [--scale=N] [--debug] [--xwayland] COMMAND" \
         "[ARGUMENT...]" >&2
    exit 2
    ;;
esac
server=$!
# Sway names its socket itself, the first free wayland-N.
socket=
for _ in $(seq 300); do
    for path in "$runtime"/wayland-*; do
        [[ -S $path ]] && socket=${path##*/}
    done
    # With its X server, weston is ready once its log says where that server listens.
    if [[ -n $socket ]] && { ((!${#xwayland[@]})) \
            || grep -q 'xserver listening on display' "$runtime/compositor.log"; }; then
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $socket ]]; then
    echo "$compositor did not start:" >&2
    cat "$runtime/compositor.log" >&2
    exit 1
fi

# Weston starts its X server only when the first X11 program connects.
x11=()
if ((${#xwayland[@]})); then
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
              "$runtime/compositor.log")
    if [[ -z $display ]]; then
        echo "weston offers no X server:" >&2
        cat "$runtime/compositor.log" >&2
        exit 1
    fi
    x11=(WESTON_HOST_DISPLAY="$DISPLAY" DISPLAY="$display")
fi

status=0
env "${x11[@]}" XDG_RUNTIME_DIR=$command_runtime WAYLAND_DISPLAY=$runtime/$socket "$@" || status=$?
# A compositor that ended under the command, by a fault of its own, says why in its log.
if ! kill -0 "$server" 2>/dev/null; then
    echo "$compositor ended while the command ran:" >&2
    cat "$runtime/compositor.log" >&2
fi
exit "$status"
