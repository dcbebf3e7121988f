#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Installs that stage, start from a relative prefix, or refuse: with DESTDIR everything lands
# under the stage while the desktop entry names the final place (also one full of characters
# the entry must quote) and the record names the files relative to the install folder; a
# relative prefix is made absolute; a prefix that CMake or the record cannot carry is refused
# before anything is copied, and so is one holding a file of the user's where the install
# would write; links put at the install's temporary names are never written through; the
# installed programs search no folder of their own for libraries.
#   destdir.sh CMAKE BUILD
set -uo pipefail
cmake=${1:?cmake}
build=${2:?build folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-destdir.XXXXXX")
# A home of its own beside it: an install registers its menu entry in the user's applications
# folder.
home=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-destdir-home.XXXXXX")
trap 'rm -rf "$work" "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share"
menu_entry="$XDG_DATA_HOME/applications/io.github.tarnwick.Tarnwick.desktop"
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
    grep -qx "Dir:  "$'\r' "$record" && fail "the record lists an empty folder entry"
    # The install made the folder, so its uninstaller removes it last.
    [ "$(tail -n 1 "$record")" = "Dir:  ."$'\r' ] || fail "the record does not end with the folder it made"
    desktop="$staged/share/applications/io.github.tarnwick.Tarnwick.desktop"
    grep -qxF "Exec=\"$final/tarnwick\"" "$desktop" || fail "Exec does not name the final place"
    grep -qxF "Path=$final" "$desktop" || fail "Path does not name the final place"
    [ -e "$menu_entry" ] && fail "a staged install registered a menu entry"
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
    grep -qxF "Path=$work/rel base/my copy" "$menu_entry" ||
        fail "relative prefix: no menu entry naming the install in $menu_entry"
else
    fail "install to a relative prefix failed: $(tail -n 5 "$work/log")"
fi
rm -rf "$work/rel base"

# A file of the user's at a place the install writes: refused with one line naming it, before
# anything is written.
for rel in SND/Shot.wav tarnwick uninstall; do
    prefix="$work/users ${rel//\//-}"
    mkdir -p "$(dirname "$prefix/$rel")"
    printf 'mine\n' >"$prefix/$rel"
    before=$(cd "$prefix" && find . | sort)
    if "$cmake" --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
        fail "$rel: the install over the user's file went ahead"
    fi
    [ "$(grep -cxF "Tarnwick will not install over $prefix/$rel, which no earlier Tarnwick install there wrote: move it away first" "$work/log")" -eq 1 ] ||
        fail "$rel: no one line naming the file: $(cat "$work/log")"
    [ "$(cat "$prefix/$rel")" = mine ] || fail "$rel: the user's file changed"
    [ "$(cd "$prefix" && find . | sort)" = "$before" ] || fail "$rel: the install wrote into the folder"
    rm -rf "$prefix"
done

# Links at the names the install writes through before it renames them into place: their
# targets stay as they are. A second install over the first goes ahead.
prefix="$work/links"
mkdir -p "$prefix/install-record"
printf 'victim one\n' >"$work/victim1"
printf 'victim two\n' >"$work/victim2"
ln -s "$work/victim1" "$prefix/uninstall.part"
ln -s "$work/victim2" "$prefix/install-record/Install_Info.txt.part"
for round in first second; do
    "$cmake" --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
        fail "$round install beside links at the part names failed: $(tail -n 5 "$work/log")"
done
[ "$(cat "$work/victim1")" = "victim one" ] && [ "$(cat "$work/victim2")" = "victim two" ] ||
    fail "a link's target was written"
[ -L "$prefix/uninstall.part" ] && [ -L "$prefix/install-record/Install_Info.txt.part" ] ||
    fail "a link at a part name was replaced"
[ -f "$prefix/uninstall" ] && [ ! -L "$prefix/uninstall" ] || fail "no uninstaller of its own"
grep -qxF "File: tarnwick"$'\r' "$prefix/install-record/Install_Info.txt" || fail "no record of its own"
grep -qx "Dir:  \."$'\r' "$prefix/install-record/Install_Info.txt" &&
    fail "the record claims a folder that was there before"
# No search path for libraries, or one naming nothing but the program's own folder.
for program in tarnwick uninstall; do
    paths=$(readelf -d "$prefix/$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
    [ -z "$paths" ] || [ "$paths" = '$ORIGIN' ] || fail "$program searches $paths for libraries"
done
rm -rf "$prefix"

bad_names=("semicolon" "backslash" "line break" "not UTF-8" "control character")
bad_prefixes=("$work/a;b" "$work/a\\b" "$work/a"$'\n'"b" "$work/a"$'\xff'"b" "$work/a"$'\t'"b")
bad_words=("holds a ';'" "backslash" "line break" "not valid UTF-8" "control character")
for i in "${!bad_names[@]}"; do
    name=${bad_names[i]} prefix=${bad_prefixes[i]} words=${bad_words[i]}
    if "$cmake" --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
        fail "$name: the install went ahead"
    fi
    grep -qF "$words" "$work/log" || fail "$name: message lacks \"$words\": $(tail -n 3 "$work/log")"
    leftovers=$(cd "$work" && ls -A | grep -v -e '^stage root$' -e '^stage odd$' -e '^log$' -e '^validate$' -e '^victim[12]$')
    [ -z "$leftovers" ] || fail "$name: wrote $leftovers"
done

[ "$failures" -eq 0 ] && echo "staged install and refused prefixes as expected"
exit $((failures > 0))
