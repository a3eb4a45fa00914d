#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows whether tests are steady: runs each chosen test N times in both builds, build/ and the
# checked build-sanitize/, under load: two busy loops and the Debian package built again and
# again beside them, one job a core; prints for each test how many runs passed. The tests on
# Wayland are required.
#   bash scripts/repeat-tests.sh [N] [REGEX]
# N is 30 unless given. REGEX chooses tests by name as ctest -R does; without it every test
# runs but the fuzz runs, which try the same inputs every time (a fixed seed and number), and
# the package tests, which make the same package every time: they take long and a repeat would
# show nothing new. A test stops at its first failed run; the output of every run is in the
# build's Testing/Temporary/LastTest.log. Fails when any run failed. A tool for developers, not
# one of the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/stop-says-why.sh"
cd "$(dirname "$0")/.."
runs=${1:-30}
if (($# >= 2)); then
    chosen=(-R "$2")
else
    chosen=(-E '^(fuzz|package)-')
fi
required=(-DZORVIK_REQUIRE_XCB_TESTS=ON -DZORVIK_REQUIRE_DESKTOP_TESTS=ON
          -DZORVIK_REQUIRE_WAYLAND_TESTS=ON)
bash scripts/build.sh --tests "${required[@]}" >/dev/null
bash scripts/sanitized-build.sh "${required[@]}" >/dev/null

# The load, in a process group of its own so that it ends with this script: two loops that
# only spin, and the package made again and again as scripts/make-deb.sh makes it, without its
# tests (those are what runs here), one job a core.
scratch=$(mktemp -d)
logs=$(mktemp -d)
setsid bash -c '
    for _ in 1 2; do while :; do :; done & done
    while :; do
        DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" bash scripts/make-deb.sh "$1" || sleep 1
    done' load "$scratch" >/dev/null 2>&1 &
load=$!
trap 'kill -- -"$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true; rm -rf "$scratch" "$logs"' EXIT

failed=0
for build in build build-sanitize; do
    echo "== $build: ${runs} runs of each test, under load"
    (cd "$build" && ctest --repeat until-fail:"$runs" "${chosen[@]}") >"$logs/$build" 2>&1 \
        || failed=1
    # ctest prints one result line a run: "Test  #3: windows-offscreen ....   Passed  4.12 sec".
    awk -v runs="$runs" '
        match($0, /Test +#[0-9]+: [^ ]+ /) {
            split(substr($0, RSTART, RLENGTH), words, " ")
            name = words[3]
            if (!(name in tried)) order[++count] = name
            tried[name]++
            if ($0 ~ / Passed /) passed[name]++
        }
        END {
            if (count == 0) { print "    no test chosen"; exit 1 }
            for (i = 1; i <= count; i++) {
                name = order[i]
                line = sprintf("    %-34s %3d of %d runs passed", name, passed[name], runs)
                if (passed[name] < tried[name]) line = line " (failed in run " tried[name] ")"
                print line
            }
        }' "$logs/$build" || failed=1
done
exit "$failed"
