#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed AppStream metainfo is valid with nothing to remark, offline; so is the tree
# around it, where the desktop entry it launches must be found.
# Usage: metainfo.sh ROOT APP_ID
set -euo pipefail
root=$1 id=$2
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$root"
