#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The stamping program as the install runs it: a value that does not fit its trailer field or
# the scramble's range is refused with a message naming it and exit status 1, and the target
# is not written; a fitting one is stamped (so the refusals are not just any failure).
#   stamp-refusals.sh STAMP UNINSTALL
set -uo pipefail
stamp=${1:?stamping program}
uninstall=${2:?built uninstaller}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-stamp-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

title50=$(printf 'T%.0s' {1..50})
folder30=$(printf 'f%.0s' {1..30})

# name|title|folder|words the message must hold
cases=(
    "title one too long|${title50}T|install-record|title:51:50"
    "folder one too long|Tarnwick 1.0.0|${folder30}f|folder:31:30"
    "title out of range|Tarnwick $(printf '\xff\xff')|install-record|title:outside 0 to 255"
    "folder out of range|Tarnwick 1.0.0|rec$(printf '\xc0\xc0')|folder:outside 0 to 255"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name title folder words <<<"$case"
    target="$work/$name/uninstall"
    mkdir -p "$work/$name"
    "$stamp" trailer "$uninstall" "$target" "$title" "$folder" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1"
    [ -e "$target" ] && fail "$name: the target was written"
    [ -n "$(ls -A "$work/$name")" ] && fail "$name: left $(ls -A "$work/$name")"
    IFS=':' read -ra needed <<<"$words"
    for word in "${needed[@]}"; do
        grep -qF -- "$word" "$work/err" || fail "$name: message lacks \"$word\": $(cat "$work/err")"
    done
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: expected one line: $(cat "$work/err")"
done

target="$work/fits/uninstall"
mkdir -p "$work/fits"
if "$stamp" trailer "$uninstall" "$target" "$title50" "$folder30" 2>"$work/err"; then
    size=$(stat -c %s "$uninstall")
    [ "$(stat -c %s "$target")" -eq $((size + 80)) ] || fail "fitting values: not 80 bytes longer"
    [ -x "$target" ] || fail "fitting values: the stamped copy is not executable"
else
    fail "fitting values refused: $(cat "$work/err")"
fi

"$stamp" trailer "$uninstall" 2>"$work/err"
[ $? -eq 2 ] || fail "missing arguments: expected the usage status 2"
grep -q '^usage:' "$work/err" || fail "missing arguments: no usage text"

[ "$failures" -eq 0 ] && echo "stamping program: refusals and a fitting stamp as expected"
exit $((failures > 0))
