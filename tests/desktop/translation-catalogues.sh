#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of the desktop entry and the metainfo are complete and current: the template
# in the source tree has the messages of the English files as they are now (those of the
# template the build makes from them), and each language LINGUAS names has a catalogue with
# every one of those messages translated, none fuzzy and none left over. No catalogue is there
# for a language LINGUAS does not name, as the build would not use it.
# Usage: translation-catalogues.sh PO_DIR TEMPLATE_MADE_BY_THE_BUILD
set -uo pipefail
po=$1 current=$2
export LC_ALL=C # msgfmt's and msgcmp's own words, to read them

faults=0
fault() {
    echo "$*"
    faults=$((faults + 1))
}
# msgcmp names each missing message as an error and each one left over as a warning.
compare() { # catalogue, the template it must match; msgcmp options before them
    local report
    report=$(msgcmp "$@" 2>&1) || true
    [[ -z $report ]] || fault "$report"
}

compare --use-untranslated "$po/zorvik.pot" "$current"

mapfile -t languages < <(grep -v '^#' "$po/LINGUAS")
((${#languages[@]} > 0)) || fault "LINGUAS names no language"
for language in "${languages[@]}"; do
    catalogue=$po/$language.po
    if [[ ! -f $catalogue ]]; then
        fault "$catalogue is missing"
        continue
    fi
    statistics=$(msgfmt --check --statistics --output-file=/dev/null "$catalogue" 2>&1)
    [[ $statistics =~ ^[0-9]+\ translated\ messages?\.$ ]] || fault "$catalogue: $statistics"
    compare "$catalogue" "$current"
    if grep -q '^#~' "$catalogue"; then
        fault "$catalogue keeps obsolete messages"
    fi
done

declare -A named
for language in "${languages[@]}"; do named[$language]=1; done
for catalogue in "$po"/*.po; do
    language=$(basename "$catalogue" .po)
    [[ -n ${named[$language]:-} ]] || fault "$catalogue is for a language LINGUAS does not name"
done
echo "${#languages[@]} languages checked"
((faults == 0))
