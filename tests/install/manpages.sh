#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The manual pages as man shows them: each renders without a warning and names its program,
# and the game's page documents every option that the game's --help lists.
#   manpages.sh TARNWICK MANFOLDER
set -euo pipefail
tarnwick=${1:?tarnwick binary}
pages=${2:?folder of the built pages}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

for case in "tarnwick.6|tarnwick - a two-player tank duel" \
    "uninstall.6|uninstall - remove an installed copy of Tarnwick"; do
    page=${case%%|*} name=${case#*|}
    if ! MANWIDTH=100 man --warnings -l "$pages/$page" >"$work/$page.txt" 2>"$work/$page.err"; then
        fail "$page: man ended with an error: $(head -n 3 "$work/$page.err")"
    elif [ -s "$work/$page.err" ]; then
        fail "$page: man warned: $(head -n 3 "$work/$page.err")"
    elif ! grep -qF "$name" "$work/$page.txt"; then
        fail "$page: no NAME line \"$name\""
    else
        echo "ok   $page: $(wc -l <"$work/$page.txt") lines"
    fi
done

# Every option the program itself lists, as the page spells it.
"$tarnwick" --help >"$work/help.txt"
options=$(grep -oE '(^| )--?[a-z]+' "$work/help.txt" | tr -d ' ' | sort -u)
[ -n "$options" ] || fail "--help lists no option"
for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z]|\$)" "$work/tarnwick.6.txt" ||
        fail "tarnwick.6 does not document $option"
done
echo "ok   tarnwick.6 documents: $(echo $options)"
[ "$failures" -eq 0 ]
