#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The answer round trip on the platform QT_QPA_PLATFORM names: Enter to the message box
# drawn and the processor time per answer, then the instructions per answer under callgrind.
# Usage: bench/answer.sh BUILD_DIR
set -euo pipefail
program=$(realpath "$1")/bench/bench_answer
figures=$("$program" 2>/dev/null)
echo "$figures"
profile=$(mktemp)
trap 'rm -f "$profile"' EXIT
valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*timedAnswers*' \
    --callgrind-out-file="$profile" "$program" >/dev/null 2>&1
answers=$(echo "$figures" | sed -nE 's/.*, ([0-9]+) right answers/\1/p')
awk -v answers="$answers" '/^summary:/ {
    printf "instructions per answer             %6.2f M\n", $2 / answers / 1e6 }' "$profile"
