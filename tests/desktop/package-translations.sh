#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's desktop entry and metainfo carry every translation, as the installed ones do.
# Usage: package-translations.sh DEB TRANSLATIONS_TEST
set -euo pipefail
deb=$1 test=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --extract "$deb" "$scratch"
ZORVIK_ROOT=$scratch "$test"
