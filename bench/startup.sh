#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start against the floor, on the platform QT_QPA_PLATFORM names: median wall
# time and peak memory from exec to the first paint over interleaved runs, the instructions
# to the first paint under callgrind, and those instructions split by shared object.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-20}
bench=$(dirname "$(realpath "$0")")
preload=$build/bench/libquitafterfirstpaint.so
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

echo "platform $QT_QPA_PLATFORM, $runs runs each after one warm-up, interleaved"
"$build/bench/startup_race" "$runs" "$preload" Zorvik "$build/zorvik" floor "$build/bench/floor"

# Own instructions of each shared object, by its short name, as "name<TAB>count" lines.
profile() {
    LD_PRELOAD=$preload valgrind --tool=callgrind --compress-strings=no --compress-pos=no \
        --callgrind-out-file="$profiles/$2.out" "$1" >/dev/null 2>&1
    awk -f "$bench/callgrind-objects.awk" "$profiles/$2.out" \
        | sed -E -e "s|^$1\t|(program)\t|" -e 's|^.*/||' -e 's|\.so[.0-9]*\t|\t|' \
        >"$profiles/$2.objects"
}
profile "$build/zorvik" zorvik
profile "$build/bench/floor" floor

awk -F'\t' '
    FNR == NR { zorvik[$1] = $2; next }
    { floor[$1] = $2; if (!($1 in zorvik)) zorvik[$1] = 0 }
    END {
        printf "%-42s%12.2f%12.2f%8.2f\n", "instructions to first paint, M",
               zorvik["total"] / 1e6, floor["total"] / 1e6, zorvik["total"] / floor["total"]
        printf "\n%-42s%12s%12s%12s\n", "instructions by shared object, M", "Zorvik", "floor",
               "difference"
        for (name in zorvik)
            if (name != "total" && (zorvik[name] >= 5000 || floor[name] >= 5000))
                printf "%-42s%12.2f%12.2f%12.2f\n", name, zorvik[name] / 1e6,
                       floor[name] / 1e6, (zorvik[name] - floor[name]) / 1e6 | "sort -k2 -nr"
    }' "$profiles/zorvik.objects" "$profiles/floor.objects"
