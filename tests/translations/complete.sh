#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Every text of the sources is in every translation, translated and finished: lupdate run over
# the sources into a copy of each .ts file must change nothing, and lrelease must find no
# unfinished or untranslated entry.
#   complete.sh LUPDATE LRELEASE INCLUDE_DIR TS_FILES SOURCES [LUPDATE_OPTION...]
# TS_FILES and SOURCES are comma-separated lists.
set -euo pipefail
lupdate=$1 lrelease=$2 include=$3
IFS=, read -r -a ts_files <<<"$4"
IFS=, read -r -a sources <<<"$5"
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -I "$include" "$@" "${sources[@]}" -ts "$work/$name" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log"
        echo "translations: lupdate failed on $name" >&2
        exit 1
    }
    failed=0
    if ! cmp -s "$ts" "$work/$name"; then
        echo "translations: $name is behind the sources (build the update_translations target):" >&2
        diff -u "$ts" "$work/$name" | head -40 >&2 || true
        failed=1
    fi
    report=$("$lrelease" "$work/$name" -qm "$work/out.qm" 2>&1)
    if ! grep -q ' 0 unfinished)' <<<"$report" || grep -qi 'untranslated' <<<"$report"; then
        echo "translations: $name is not complete:" >&2
        echo "$report" >&2
        failed=1
    fi
    grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" && {
        echo "translations: $name holds unfinished or vanished entries" >&2
        failed=1
    }
    if [ "$failed" = 1 ]; then
        status=1
    else
        echo "translations: $name complete ($(grep -o 'Generated [0-9]* translation' <<<"$report")s)"
    fi
done
exit $status
