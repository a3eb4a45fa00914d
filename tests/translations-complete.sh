#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation is complete: lupdate, run over the sources, has nothing to add to a file or
# to remove from it (a text the sources no longer have), and lrelease finds no unfinished
# message and no source text left untranslated. The English file holds the plural forms only.
# Usage: translations-complete.sh LUPDATE LRELEASE "SOURCE;SOURCE..." ENGLISH_TS TS...
set -euo pipefail
lupdate=$1 lrelease=$2 english=$4
IFS=';' read -ra sources <<<"$3"
shift 4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$english" "$@"; do
    name=$(basename "$ts")
    copy="$scratch/$name"
    cp "$ts" "$copy"
    options=(-locations none -no-obsolete -silent)
    [[ $ts == "$english" ]] && options+=(-pluralonly)
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$copy"
    if ! diff -u "$ts" "$copy" >"$scratch/diff"; then
        echo "$name: not what lupdate makes of the sources (missing or obsolete messages):"
        cat "$scratch/diff"
        status=1
    fi
    report=$("$lrelease" "$copy" -qm "$scratch/${name%.ts}.qm" 2>&1)
    unfinished=$(grep -oE '[0-9]+ unfinished' <<<"$report" | grep -oE '[0-9]+' || echo 0)
    untranslated=$(grep -oE 'Ignored [0-9]+ untranslated' <<<"$report" | grep -oE '[0-9]+' || echo 0)
    if ((unfinished != 0 || untranslated != 0)); then
        echo "$name: $unfinished unfinished, $untranslated untranslated:"
        echo "$report"
        status=1
    else
        echo "$name: complete ($(grep -oE '[0-9]+ finished' <<<"$report"))"
    fi
done
exit "$status"
