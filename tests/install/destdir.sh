#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Installs that stage, start from a relative prefix, or refuse: with DESTDIR everything lands
# under the stage while the desktop entry names the final place (also one full of characters
# the entry must quote) and the record names the files relative to the install folder; a
# relative prefix is made absolute; a prefix that CMake or the record cannot carry is refused
# before anything is copied.
#   destdir.sh CMAKE BUILD
set -uo pipefail
cmake=${1:?cmake}
build=${2:?build folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-destdir.XXXXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/desktop-read.sh"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A final place that does not exist here, so anything written outside the stage shows.
final="/nonexistent-tarnwick-$$/Games dir"
stage="$work/stage root"
if DESTDIR="$stage" "$cmake" --install "$build" --prefix "$final" >"$work/log" 2>&1; then
    [ -e "$final" ] && fail "wrote to the final place $final"
    staged="$stage$final"
    record="$staged/install-record/Install_Info.txt"
    [ -x "$staged/tarnwick" ] || fail "no game under the stage"
    [ -f "$record" ] || fail "no record under the stage"
    grep -q "$stage" "$record" && fail "the record names the stage"
    grep -qF "$final" "$record" && fail "the record names the install folder, which it may leave"
    grep -qxF "File: tarnwick"$'\r' "$record" || fail "the record lacks the game"
    grep -qxF "Dir:  SND"$'\r' "$record" || fail "the record lacks the SND folder"
    grep -qx -e "Dir:  "$'\r' -e "Dir:  \."$'\r' "$record" && fail "the record lists the prefix itself"
    desktop="$staged/share/applications/io.github.tarnwick.Tarnwick.desktop"
    grep -qxF "Exec=\"$final/tarnwick\"" "$desktop" || fail "Exec does not name the final place"
    grep -qxF "Path=$final" "$desktop" || fail "Path does not name the final place"
else
    fail "staged install failed: $(tail -n 5 "$work/log")"
fi

# A final place with every character the desktop entry must quote or escape: the entry
# passes its validator and reads back as that place.
final='/nonexistent-tarnwick-'$$'/it'\''s "quoted" `tick` $HOME 100%'
stage="$work/stage odd"
if DESTDIR="$stage" "$cmake" --install "$build" --prefix "$final" >"$work/log" 2>&1; then
    desktop="$stage$final/share/applications/io.github.tarnwick.Tarnwick.desktop"
    desktop-file-validate "$desktop" >"$work/validate" 2>&1 && [ ! -s "$work/validate" ] ||
        fail "desktop-file-validate: $(cat "$work/validate")"
    path=$(desktop_value "$desktop" Path) && [ "$path" = "$final" ] ||
        fail "Path reads back as \"$path\""
    # With a '%' in it, the path goes to a shell found by its plain name, which runs it.
    exec_value=$(desktop_value "$desktop" Exec) && exec_argv "$exec_value" &&
        [ "${#exec_args[@]}" -eq 4 ] && [ "${exec_args[*]:0:3}" = 'sh -c exec "$0" "$@"' ] &&
        [ "${exec_args[3]}" = "$final/tarnwick" ] ||
        fail "Exec reads back as: ${exec_args[*]}"
    grep -qxF "File: tarnwick"$'\r' "$stage$final/install-record/Install_Info.txt" ||
        fail "the record of the odd place lacks the game"
else
    fail "install to an odd place failed: $(tail -n 5 "$work/log")"
fi

# A relative prefix is taken from the folder the install runs in; the entry still names
# absolute paths.
mkdir -p "$work/rel base"
if (cd "$work/rel base" && "$cmake" --install "$build" --prefix "my copy") >"$work/log" 2>&1; then
    grep -qxF "File: tarnwick"$'\r' "$work/rel base/my copy/install-record/Install_Info.txt" ||
        fail "relative prefix: the record lacks the game"
    grep -qxF "Path=$work/rel base/my copy" \
        "$work/rel base/my copy/share/applications/io.github.tarnwick.Tarnwick.desktop" ||
        fail "relative prefix: Path is not absolute"
else
    fail "install to a relative prefix failed: $(tail -n 5 "$work/log")"
fi
rm -rf "$work/rel base"

bad_names=("semicolon" "backslash" "line break" "not UTF-8" "control character")
bad_prefixes=("$work/a;b" "$work/a\\b" "$work/a"$'\n'"b" "$work/a"$'\xff'"b" "$work/a"$'\t'"b")
bad_words=("holds a ';'" "backslash" "line break" "not valid UTF-8" "control character")
for i in "${!bad_names[@]}"; do
    name=${bad_names[i]} prefix=${bad_prefixes[i]} words=${bad_words[i]}
    if "$cmake" --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
        fail "$name: the install went ahead"
    fi
    grep -qF "$words" "$work/log" || fail "$name: message lacks \"$words\": $(tail -n 3 "$work/log")"
    leftovers=$(cd "$work" && ls -A | grep -v -e '^stage root$' -e '^stage odd$' -e '^log$' -e '^validate$')
    [ -z "$leftovers" ] || fail "$name: wrote $leftovers"
done

[ "$failures" -eq 0 ] && echo "staged install and refused prefixes as expected"
exit $((failures > 0))
