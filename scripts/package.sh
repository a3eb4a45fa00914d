#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, with what the tests need (the package's tools are among it), builds and makes the
# Debian package in build/, to install with
#   apt install ./build/zorvik_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --tests
cd build
cpack -G DEB
