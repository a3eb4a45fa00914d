#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed manual page renders without a warning from man and groff.
# Usage: manual-page.sh PAGE
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
[[ -z $warnings ]] || printf '%s\n' "$warnings"
[[ -z $warnings ]]
