#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into an empty scratch root, as a package build does.
# Usage: install-tree.sh CMAKE BUILD_DIR ROOT
set -euo pipefail
cmake=$1 build=$2 root=$3
rm -rf "$root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr
