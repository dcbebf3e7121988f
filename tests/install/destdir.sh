#!/usr/bin/env bash
# Installs that stage or refuse: with DESTDIR everything lands under the stage while the record,
# the desktop entry and the uninstaller name the final place; a prefix that CMake's lists or the
# record's lines cannot carry is refused before anything is copied.
#   destdir.sh CMAKE BUILD
set -uo pipefail
cmake=${1:?cmake}
build=${2:?build folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-destdir.XXXXXX")
trap 'rm -rf "$work"' EXIT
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
    grep -qxF "File: $final/tarnwick"$'\r' "$record" || fail "the record lacks the game's final path"
    grep -qxF "Dir:  $final/SND"$'\r' "$record" || fail "the record lacks the SND folder"
    grep -qxF "Dir:  $final"$'\r' "$record" && fail "the record lists the prefix itself"
    desktop="$staged/share/applications/io.github.tarnwick.Tarnwick.desktop"
    grep -qxF "Exec=\"$final/tarnwick\"" "$desktop" || fail "Exec does not name the final place"
    grep -qxF "Path=$final" "$desktop" || fail "Path does not name the final place"
else
    fail "staged install failed: $(tail -n 5 "$work/log")"
fi

bad_names=("semicolon" "line break")
bad_prefixes=("$work/a;b" "$work/a"$'\n'"b")
bad_words=("holds a ';'" "line break")
for i in "${!bad_names[@]}"; do
    name=${bad_names[i]} prefix=${bad_prefixes[i]} words=${bad_words[i]}
    if "$cmake" --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
        fail "$name: the install went ahead"
    fi
    grep -qF "$words" "$work/log" || fail "$name: message lacks \"$words\": $(tail -n 3 "$work/log")"
    leftovers=$(cd "$work" && ls -A | grep -v -e '^stage root$' -e '^log$')
    [ -z "$leftovers" ] || fail "$name: wrote $leftovers"
done

[ "$failures" -eq 0 ] && echo "staged install and refused prefixes as expected"
exit $((failures > 0))
