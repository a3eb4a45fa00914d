#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything in build/, after setting up the machine if anything is
# missing. Arguments go to the configure step (test.sh requires the X server tests with one).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
missing=$(CHECK_ONLY=1 bash scripts/setup.sh) || status=$?
if ((status == 1)); then
    if ((EUID != 0)); then
        echo "Missing for the build and the tests:" >&2
        sed 's/^/    /' <<<"$missing" >&2
        echo "Install them as root with:" >&2
        echo "    sudo bash $PWD/scripts/setup.sh" >&2
        exit 1
    fi
    bash scripts/setup.sh
elif ((status != 0)); then
    exit "$status" # the set-up has said why
fi
cmake -S . -B build "$@"
cmake --build build -j"$(nproc)"
