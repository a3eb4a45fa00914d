#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program starts without a screen and keeps running: it takes no command line and
# never quits by itself, so it passes when it is still running after a few seconds and is
# stopped, and fails when it exits or crashes before.
# Usage: starts-offscreen.sh ROOT
set -uo pipefail
root=$1
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/zorvik"
status=$?
if ((status != 124)); then
    echo "zorvik ended by itself with status $status"
    exit 1
fi
