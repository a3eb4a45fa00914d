#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens and closes the program's menus, message boxes and tooltips POPUPS times on weston (a
# Wayland desktop that draws no frames, as GNOME), in runs of the program of RUN popups each,
# and counts the runs that ended on the way by a signal, an abort among them, or with a
# checker's report. The program chooses its window system as it does at a start, with weston's
# X server for X11 programs there as a desktop session has it; QT_QPA_PLATFORM=wayland holds it
# to Wayland. A tool for developers, not one of the tests.
#   bash scripts/stress-popups.sh [POPUPS] [BUILD] [SCALE]
# POPUPS is 10000, BUILD the build folder (build-sanitize, the checked build, unless given),
# SCALE weston's scale (1). RUN (200) sets the popups of a run, SEED the first run's seed (1;
# each run takes the next). Fails when any run ended so.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/stop-says-why.sh"
cd "$(dirname "$0")/.."
popups=${1:-10000}
build=${2:-build-sanitize}
scale=${3:-1}
per_run=${RUN:-200}
stress=$build/bench/stress_popups
[[ -x $stress ]] || { echo "no $stress: build $build first" >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# One run in a weston of its own; prints "CLOSED STATUS PLATFORM". The run's errors are kept in
# $logs/errors.N for the first runs that end on the way.
one_run() {
    local seed=$1 status=0
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
        bash tests/with-compositor.sh weston --scale="$scale" --xwayland \
        env LANGUAGE=en LC_ALL=C.UTF-8 "$stress" "$per_run" "$seed" \
        >"$logs/out" 2>"$logs/err" || status=$?
    local closed platform
    closed=$(grep -o '^closed [0-9]*' "$logs/out" | tail -n 1 | cut -d' ' -f2)
    platform=$(grep -o '^platform .*' "$logs/out" | cut -d' ' -f2)
    echo "${closed:-0} $status ${platform:-none}"
}

done_popups=0 runs=0 ends=0 stuck=0
declare -A platforms=()
while ((done_popups < popups)); do
    ((++runs))
    read -r closed status platform < <(one_run "$((${SEED:-1} + runs - 1))")
    done_popups=$((done_popups + closed)) # a first run may close none
    platforms[$platform]=1
    if grep -qE 'Assertion|AddressSanitizer|runtime error' "$logs/err" \
        || ((status > 128)); then
        ((++ends))
        cp "$logs/err" "${TMPDIR:-/tmp}/stress-popups-end.$$.$ends"
        echo "run $runs ended after $closed popups (status $status, errors in ${TMPDIR:-/tmp}/stress-popups-end.$$.$ends): $(grep -m1 -E 'Assertion|Sanitizer|runtime error' "$logs/err" || true)"
    elif ((status != 0)); then
        ((++stuck))
        echo "run $runs failed after $closed popups (status $status): $(tail -n 1 "$logs/out")"
    fi
done
echo "platform ${!platforms[*]}, $runs runs, $done_popups popups, $ends ended on the way," \
     "$stuck failed otherwise"
awk -v ends="$ends" -v popups="$done_popups" \
    'BEGIN { printf "rate: %.3f ends per thousand popups\n", 1000 * ends / popups }'
((ends == 0 && stuck == 0)) || exit 1 # the counts above say why
