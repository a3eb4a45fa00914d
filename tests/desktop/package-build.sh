#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package into an empty folder, as scripts/package.sh does.
# Usage: package-build.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
