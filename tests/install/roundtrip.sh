#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# A real install and its removal, end to end: install into a fresh prefix whose path holds a
# blank, an apostrophe, a '$' and a '%', beside a file and an empty folder the user put there
# first; check the record against what appeared, the desktop entry and metainfo with their
# validators, a second install over the first; start the game from its desktop entry with a
# real launcher under a private X server and see its window; uninstall a copy of the install,
# then the install moved elsewhere, each from its own folder by " Yes" and "Finish"; and find
# each as it was before the install, the other copy untouched.
#   roundtrip.sh CMAKE BUILD TITLE
e2e_name=${e2e_name:-install_roundtrip}
source "${E2E_HARNESS:?}"
source "$(dirname "$0")/desktop-read.sh"
source "$(dirname "$0")/uninstall-at.sh"

cmake=${1:?cmake}
build=${2:?build folder}
title=${3:?product title}
app_id=io.github.tarnwick.Tarnwick

prefix="$e2e_work/Games dir/Tarnwick's \$copy 100%"
record_folder="$prefix/install-record"
record="$record_folder/Install_Info.txt"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"

# What the prefix (or the folder given) holds: every entry with its kind and mode, and every
# file's digest.
snapshot() {
    (
        cd "${1:-$prefix}" || exit 1
        find . -printf '%y %m %p\n' | LC_ALL=C sort
        find . -type f -exec md5sum {} + | LC_ALL=C sort -k 2
    )
}
# The prefix as the replacement of a sed s|...|...| command takes it.
prefix_in_sed=$(printf '%s' "$prefix" | sed 's/[|&\\]/\\&/g')
# new_entries KIND BEFORE AFTER: paths of that kind ("f" or "d") only in AFTER, absolute.
new_entries() {
    LC_ALL=C comm -13 <(grep "^$1 " "$2" | cut -d' ' -f3- | grep '^\./') \
        <(grep "^$1 " "$3" | cut -d' ' -f3- | grep '^\./') | sed "s|^\./|$prefix_in_sed/|"
}

install_copy() {
    "$cmake" --install "$build" --prefix "$prefix" >"$e2e_work/install.log" 2>&1 ||
        e2e_fail "install failed: $(tail -n 5 "$e2e_work/install.log")"
}

# --- before: the user's own things
mkdir -p "$prefix/share/icons"
printf 'my own notes\n' >"$prefix/notes.txt"
snapshot >"$e2e_work/before.txt" || e2e_fail "cannot list the prefix"

# --- install, and the record against what appeared
install_copy
snapshot >"$e2e_work/installed.txt"
for f in tarnwick uninstall SND/Shot.wav SND/Hit.wav; do
    [ -f "$prefix/$f" ] || e2e_fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ -f "$icon" ] || e2e_fail "no ${size}x$size icon"
    # A PNG's width and height stand big-endian at bytes 16 to 23.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || e2e_fail "the ${size}x$size icon is ${w}x$h"
done
[ -f "$record" ] || e2e_fail "no record at $record"
grep -qv $'\r$' "$record" && e2e_fail "a record line does not end with CR LF"
# Relative to the install folder, so that a copy or a moved install removes only itself; the
# one absolute line is the menu entry in the user's applications folder.
menu_entry="$XDG_DATA_HOME/applications/$app_id.desktop"
grep -v -xF "File: $menu_entry"$'\r' "$record" | grep -qv -e '^File: [^/]' -e '^Dir:  [^/]' &&
    e2e_fail "a record line is not a relative File or Dir entry"
grep -qxF "File: $menu_entry"$'\r' "$record" || e2e_fail "the record does not list the menu entry"
grep -v -xF "File: $menu_entry"$'\r' "$record" | sed -n 's/^File: \(.*\)\r$/\1/p' | sed "s|^|$prefix_in_sed/|" |
    LC_ALL=C sort >"$e2e_work/record-files.txt"
sed -n 's/^Dir:  \(.*\)\r$/\1/p' "$record" | sed "s|^|$prefix_in_sed/|" |
    LC_ALL=C sort >"$e2e_work/record-dirs.txt"
new_entries f "$e2e_work/before.txt" "$e2e_work/installed.txt" |
    grep -vxF -e "$prefix/uninstall" -e "$record" >"$e2e_work/new-files.txt"
new_entries d "$e2e_work/before.txt" "$e2e_work/installed.txt" |
    grep -vxF -e "$record_folder" >"$e2e_work/new-dirs.txt"
diff "$e2e_work/new-files.txt" "$e2e_work/record-files.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "the record's files are not the files the install made: $(cat "$e2e_work/diff.txt")"
diff "$e2e_work/new-dirs.txt" "$e2e_work/record-dirs.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "the record's folders are not the folders the install made: $(cat "$e2e_work/diff.txt")"
# Deepest first: nothing is listed after the folder that holds it.
awk 'BEGIN { RS = "\r\n" }
    /^Dir:  / { d[++n] = substr($0, 7) }
    { p = substr($0, 7); for (i = 1; i <= n; i++) if (index(p, d[i] "/") == 1) { print p; exit 1 } }' \
    "$record" >"$e2e_work/late.txt" ||
    e2e_fail "listed after the folder that holds it: $(cat "$e2e_work/late.txt")"
e2e_log "record: $(wc -l <"$e2e_work/record-files.txt") files, $(wc -l <"$e2e_work/record-dirs.txt") folders, as installed"

# --- the menu entry outside the prefix: the entry inside, but for its icon named by its path
desktop-file-validate "$menu_entry" >"$e2e_work/validate.txt" 2>&1 && [ ! -s "$e2e_work/validate.txt" ] ||
    e2e_fail "desktop-file-validate of the menu entry: $(cat "$e2e_work/validate.txt")"
icon=$(desktop_value "$menu_entry" Icon) || e2e_fail "cannot read the menu entry's Icon"
[ "$icon" = "$prefix/share/icons/hicolor/256x256/apps/$app_id.png" ] && [ -f "$icon" ] ||
    e2e_fail "the menu entry's Icon is \"$icon\""
[ "$(desktop_value "$menu_entry" Path)" = "$prefix" ] || e2e_fail "the menu entry's Path is not the prefix"
cp "$menu_entry" "$e2e_work/menu-entry.txt"
e2e_log "menu entry registered at $menu_entry"

# --- the desktop entry and the metainfo
desktop-file-validate "$desktop" >"$e2e_work/validate.txt" 2>&1 && [ ! -s "$e2e_work/validate.txt" ] ||
    e2e_fail "desktop-file-validate: $(cat "$e2e_work/validate.txt")"
appstreamcli validate --no-net "$metainfo" >"$e2e_work/validate.txt" 2>&1 ||
    e2e_fail "appstreamcli validate: $(cat "$e2e_work/validate.txt")"
workdir=$(desktop_value "$desktop" Path) || e2e_fail "cannot read Path"
exec_value=$(desktop_value "$desktop" Exec) || e2e_fail "cannot read Exec"
exec_argv "$exec_value" || e2e_fail "cannot split Exec: $exec_value"
[ "$workdir" = "$prefix" ] || e2e_fail "Path is \"$workdir\", not the prefix"
# The '%' in the path: the game goes to a shell found by its plain name, which runs it.
[ "${#exec_args[@]}" -eq 4 ] && [ "${exec_args[*]:0:3}" = 'sh -c exec "$0" "$@"' ] &&
    [ "${exec_args[3]}" = "$prefix/tarnwick" ] || e2e_fail "Exec reads as: ${exec_args[*]}"
# The menu's two network actions start the same program with their option; run through the
# same shell with --help added, the option reaches the game, which answers with its usage.
for action in "host|Host a Network Game|--host" "join|Join a Network Game|--join"; do
    IFS='|' read -r id name option <<<"$action"
    [ "$(desktop_group_value "$desktop" "Desktop Action $id" Name)" = "$name" ] ||
        e2e_fail "the action $id is not named \"$name\""
    exec_value=$(desktop_group_value "$desktop" "Desktop Action $id" Exec) &&
        exec_argv "$exec_value" || e2e_fail "cannot read the action $id's Exec"
    [ "${#exec_args[@]}" -eq 5 ] && [ "${exec_args[*]:0:3}" = 'sh -c exec "$0" "$@"' ] &&
        [ "${exec_args[3]}" = "$prefix/tarnwick" ] && [ "${exec_args[4]}" = "$option" ] ||
        e2e_fail "the action $id's Exec reads as: ${exec_args[*]}"
    (cd "$prefix" && "${exec_args[@]}" --help) >"$e2e_work/action.txt" 2>&1 &&
        grep -q "^Usage: tarnwick" "$e2e_work/action.txt" ||
        e2e_fail "the action $id's command did not reach the game: $(cat "$e2e_work/action.txt")"
done
grep -q '^Actions=host;join;$' "$desktop" || e2e_fail "the entry lists no network actions"
[ -f "$workdir/SND/Shot.wav" ] || e2e_fail "no SND/Shot.wav in the entry's working directory"

# --- a second install over the first records and stamps the same
cp "$record" "$e2e_work/record-first.txt"
cp "$prefix/uninstall" "$e2e_work/uninstall-first"
install_copy
cmp -s "$record" "$e2e_work/record-first.txt" ||
    e2e_fail "the second install's record differs: $(diff <(cat -A "$e2e_work/record-first.txt") <(cat -A "$record"))"
cmp -s "$prefix/uninstall" "$e2e_work/uninstall-first" || e2e_fail "the second install stamped differently"

# --- the game, started by a real launcher from its desktop entry
e2e_start_x
# No session bus: the launcher must not start one of its own.
DBUS_SESSION_BUS_ADDRESS="unix:path=$e2e_work/no-bus" gio launch "$desktop" >"$e2e_work/game.log" 2>&1 ||
    e2e_fail "gio launch refused the entry: $(cat "$e2e_work/game.log")"
deadline=$(e2e_deadline 30)
until game_window=$(xdotool search --onlyvisible --name '^Tarnwick$' 2>/dev/null | head -n 1) &&
    [ -n "$game_window" ] && game_pid=$(xdotool getwindowpid "$game_window" 2>/dev/null); do
    e2e_passed "$deadline" && e2e_fail "the launched game showed no window"
    sleep 0.1
done
e2e_pids+=("$game_pid")
e2e_wait_window '^Tarnwick$' 491 311 30
[ "$(readlink "/proc/$game_pid/cwd")" = "$prefix" ] || e2e_fail "the game does not run in the prefix"
# A desktop matches the running window to its entry by the window's class.
wm_class=$(desktop_value "$desktop" StartupWMClass) || e2e_fail "cannot read StartupWMClass"
xprop -id "$win_id" WM_CLASS | grep -qF ", \"$wm_class\"" ||
    e2e_fail "the window's class is not \"$wm_class\": $(xprop -id "$win_id" WM_CLASS)"
e2e_log "the installed game shows its window"
e2e_stop_pid "$game_pid"
e2e_forget_pid "$game_pid"

# --- a copy of the install, uninstalled from its own folder: the original stays as it is
copy="$e2e_work/Games dir/a copy"
cp -a "$prefix" "$copy"
snapshot >"$e2e_work/installed.txt"
uninstall_at "$copy"
snapshot "$copy" >"$e2e_work/after.txt"
diff "$e2e_work/before.txt" "$e2e_work/after.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "the copy differs from before the install: $(cat "$e2e_work/diff.txt")"
snapshot >"$e2e_work/after.txt"
diff "$e2e_work/installed.txt" "$e2e_work/after.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "uninstalling the copy changed the original: $(cat "$e2e_work/diff.txt")"
cmp -s "$menu_entry" "$e2e_work/menu-entry.txt" ||
    e2e_fail "uninstalling the copy touched the original's menu entry"
e2e_log "the copy removed itself and only itself"

# --- the install moved elsewhere, uninstalled from there: as it was before the install
moved="$e2e_work/moved here"
mv "$prefix" "$moved"
uninstall_at "$moved"
snapshot "$moved" >"$e2e_work/after.txt"
diff "$e2e_work/before.txt" "$e2e_work/after.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "the moved install differs from before the install: $(cat "$e2e_work/diff.txt")"
e2e_log "installed, started, copied, moved, uninstalled: each as it was"
