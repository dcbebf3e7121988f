#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The desktop entry and the metainfo speak every language the game speaks, and no other.
#   entries.sh DESKTOP_FILE METAINFO_FILE LANGUAGE...
set -euo pipefail
desktop=$1 metainfo=$2
shift 2
want=$(printf '%s\n' "$@" | sort -u)
status=0
check() { # check WHAT FOUND_LANGUAGES
    if [ "$2" != "$want" ]; then
        echo "entries: $1 is in $(echo $2 | tr '\n' ' ')instead of $(echo $want)" >&2
        status=1
    fi
}
for key in GenericName Comment Keywords; do
    check "the desktop entry's $key" \
        "$(sed -n "s/^$key\[\([^]]*\)\]=.\+/\1/p" "$desktop" | sort -u)"
done
check "the metainfo's summary" "$(sed -n 's/.*<summary xml:lang="\([^"]*\)">.\+/\1/p' "$metainfo" | sort -u)"
check "the metainfo's screenshot caption" \
    "$(sed -n 's/.*<caption xml:lang="\([^"]*\)">.\+/\1/p' "$metainfo" | sort -u)"
# Each paragraph of the description once in each language.
english=$(grep -c '<p>' "$metainfo")
for language in "$@"; do
    found=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
    if [ "$found" != "$english" ]; then
        echo "entries: the metainfo's description has $found paragraphs in $language, $english in English" >&2
        status=1
    fi
done
[ $status = 0 ] && echo "entries: the desktop entry and the metainfo speak $(echo $want)"
exit $status
