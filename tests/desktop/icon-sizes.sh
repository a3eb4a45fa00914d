#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each installed PNG icon is a PNG of the size its folder names (16x16/apps/... is 16 by 16).
# Usage: icon-sizes.sh ROOT
set -euo pipefail
root=$1
faults=0 count=0
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    count=$((count + 1))
    folder=${icon%/apps/*}
    expected=${folder##*/}
    # The signature, then the IHDR chunk, whose first fields are the width and the height as
    # four-byte big-endian numbers at bytes 16 and 20.
    signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
    read -r -a size <<<"$(od -An -tu1 -j16 -N8 "$icon")"
    width=$(((size[0] << 24) | (size[1] << 16) | (size[2] << 8) | size[3]))
    height=$(((size[4] << 24) | (size[5] << 16) | (size[6] << 8) | size[7]))
    if [[ $signature != 89504e470d0a1a0a || ${width}x$height != "$expected" ]]; then
        echo "${icon#"$root"/}: ${width}x$height, not a $expected PNG"
        faults=$((faults + 1))
    fi
done
echo "$count icons checked"
((count > 0 && faults == 0))
