#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program once for each case and checks on which window system its settings window
# opens: "x11", on the X server DISPLAY names, or "wayland", on the compositor WAYLAND_DISPLAY
# names (with the application id the desktop entry has), and that it writes no warning. A case
# is one argument: the window system expected, then the changes to the environment as env
# takes them (options first), for example "x11 XDG_SESSION_TYPE=wayland" or
# "wayland -u DISPLAY XDG_SESSION_TYPE=wayland".
# Usage: window-system-choice.sh PROGRAM CASE...
set -euo pipefail
program=$1
shift
app_id=org.zorvik.Zorvik
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Where the settings window opens, or nothing when it does not within 30 seconds. The client
# library traces the program's Wayland requests on its error output, each on the object it is
# sent to: "xdg_toplevel@20.set_title(...)" in Wayland 1.21, "xdg_toplevel#20.set_title(...)" in
# 1.23.
opened_on() {
    env "$@" WAYLAND_DEBUG=client "$program" 2>"$log" &
    local pid=$! where=
    for _ in $(seq 300); do
        if grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Options")' "$log"; then
            where=wayland
        elif xdotool search --onlyvisible --name '^Options$' >/dev/null 2>&1; then
            where=x11
        fi
        [[ -n $where ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    # The application id may be sent just after the title: the program is left the moment to.
    if [[ $where == wayland ]]; then
        for _ in $(seq 50); do
            grep -q 'set_app_id(' "$log" && break
            sleep 0.1
        done
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$where"
}

failures=0
for case in "$@"; do
    read -ra words <<<"$case"
    expected=${words[0]}
    where=$(opened_on "${words[@]:1}")
    problem=
    if [[ $where != "$expected" ]]; then
        problem="opened on ${where:-nothing}"
    elif [[ $where == wayland ]] && ! grep -q "set_app_id(\"$app_id\")" "$log"; then
        problem="no application id $app_id"
    elif grep -v '^\[' "$log" | grep -q .; then
        problem="it wrote: $(grep -v '^\[' "$log" | head -n 3)"
    fi
    if [[ -n $problem ]]; then
        echo "FAIL: $case: $problem"
        ((++failures))
    else
        echo "PASS: $case"
    fi
done
echo "$(($# - failures)) passed, $failures failed"
((failures == 0))
