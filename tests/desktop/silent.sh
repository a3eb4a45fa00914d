#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checker and fails when it fails or says anything at all: a warning counts as a fault.
# Usage: silent.sh COMMAND [ARGUMENT...]
set -uo pipefail
output=$("$@" 2>&1)
status=$?
[[ -z $output ]] || printf '%s\n' "$output"
[[ $status -eq 0 && -z $output ]]
