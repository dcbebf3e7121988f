#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# A real install and its removal, end to end: install into a fresh prefix whose path holds a
# blank, an apostrophe and a '$', beside a file and an empty folder the user put there first;
# check the record against what appeared, the desktop entry and metainfo with their validators,
# a second install over the first; start the game from its desktop entry under a private X
# server and see its window; run the installed uninstaller, click " Yes", then "Finish"; and
# find the prefix exactly as it was before the install.
#   roundtrip.sh CMAKE BUILD TITLE
e2e_name=${e2e_name:-install_roundtrip}
source "${E2E_HARNESS:?}"
source "$(dirname "$0")/desktop-read.sh"

cmake=${1:?cmake}
build=${2:?build folder}
title=${3:?product title}
app_id=io.github.tarnwick.Tarnwick

prefix="$e2e_work/Games dir/Tarnwick's \$copy"
record_folder="$prefix/install-record"
record="$record_folder/Install_Info.txt"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"

# What the prefix holds: every entry with its kind and mode, and every file's digest.
snapshot() {
    (
        cd "$prefix" || exit 1
        find . -printf '%y %m %p\n' | LC_ALL=C sort
        find . -type f -exec md5sum {} + | LC_ALL=C sort -k 2
    )
}
# new_entries KIND BEFORE AFTER: paths of that kind ("f" or "d") only in AFTER, absolute.
new_entries() {
    LC_ALL=C comm -13 <(grep "^$1 " "$2" | cut -d' ' -f3- | grep '^\./') \
        <(grep "^$1 " "$3" | cut -d' ' -f3- | grep '^\./') | sed "s|^\./|$(printf '%s' "$prefix" | sed 's/[|&\\]/\\&/g')/|"
}

# forget_pid PID: a process that has ended and been waited for is not signalled at teardown.
forget_pid() {
    local i
    for i in "${!e2e_pids[@]}"; do
        [ "${e2e_pids[i]}" = "$1" ] && unset "e2e_pids[i]"
    done
    e2e_pids=("${e2e_pids[@]}")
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
grep -qv -e '^File: /' -e '^Dir:  /' "$record" && e2e_fail "a record line is neither File nor Dir"
sed -n 's/^File: \(.*\)\r$/\1/p' "$record" | LC_ALL=C sort >"$e2e_work/record-files.txt"
sed -n 's/^Dir:  \(.*\)\r$/\1/p' "$record" | LC_ALL=C sort >"$e2e_work/record-dirs.txt"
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

# --- the desktop entry and the metainfo
desktop-file-validate "$desktop" >"$e2e_work/validate.txt" 2>&1 && [ ! -s "$e2e_work/validate.txt" ] ||
    e2e_fail "desktop-file-validate: $(cat "$e2e_work/validate.txt")"
appstreamcli validate --no-net "$metainfo" >"$e2e_work/validate.txt" 2>&1 ||
    e2e_fail "appstreamcli validate: $(cat "$e2e_work/validate.txt")"
workdir=$(desktop_value "$desktop" Path) || e2e_fail "cannot read Path"
exec_value=$(desktop_value "$desktop" Exec) || e2e_fail "cannot read Exec"
exec_argv "$exec_value" || e2e_fail "cannot split Exec: $exec_value"
[ "$workdir" = "$prefix" ] || e2e_fail "Path is \"$workdir\", not the prefix"
[ "${exec_args[*]}" = "$prefix/tarnwick" ] || e2e_fail "Exec reads as: ${exec_args[*]}"
[ -f "$workdir/SND/Shot.wav" ] || e2e_fail "no SND/Shot.wav in the entry's working directory"

# --- a second install over the first records and stamps the same
cp "$record" "$e2e_work/record-first.txt"
cp "$prefix/uninstall" "$e2e_work/uninstall-first"
install_copy
cmp -s "$record" "$e2e_work/record-first.txt" ||
    e2e_fail "the second install's record differs: $(diff <(cat -A "$e2e_work/record-first.txt") <(cat -A "$record"))"
cmp -s "$prefix/uninstall" "$e2e_work/uninstall-first" || e2e_fail "the second install stamped differently"

# --- the game, started as a launcher starts it
e2e_start_x
(cd "$workdir" && exec "${exec_args[@]}") >"$e2e_work/game.log" 2>&1 &
game_pid=$!
e2e_pids+=("$game_pid")
e2e_wait_window '^Tarnwick$' 491 311 30
[ "$(readlink "/proc/$game_pid/cwd")" = "$prefix" ] || e2e_fail "the game does not run in the prefix"
# A desktop matches the running window to its entry by the window's class.
wm_class=$(desktop_value "$desktop" StartupWMClass) || e2e_fail "cannot read StartupWMClass"
xprop -id "$win_id" WM_CLASS | grep -qF ", \"$wm_class\"" ||
    e2e_fail "the window's class is not \"$wm_class\": $(xprop -id "$win_id" WM_CLASS)"
e2e_log "the installed game shows its window"
e2e_stop_pid "$game_pid"
forget_pid "$game_pid"

# --- the installed uninstaller, run from its folder
(cd "$prefix" && exec ./uninstall) >"$e2e_work/game.log" 2>&1 &
game_pid=$!
e2e_pids+=("$game_pid")
e2e_wait_window "^Uninstall ${title//./\\.}\$" 348 178 30
e2e_log "uninstaller window $win_id"
# " Yes" and "No"/"Finish": 89x33 buttons at (152,136) and (248,136) of the client area.
yes_x=196 no_x=292 button_y=152
deadline=$(e2e_deadline 30)
while [ -e "$prefix/tarnwick" ]; do
    e2e_game_alive || e2e_fail "the uninstaller ended before removing anything"
    e2e_passed "$deadline" && e2e_fail "\" Yes\" started no removal"
    e2e_click "$yes_x" "$button_y"
    sleep 1
done
deadline=$(e2e_deadline 60)
while [ -e "$record_folder" ]; do
    e2e_game_alive || e2e_fail "the uninstaller ended during the removal"
    e2e_passed "$deadline" && e2e_fail "the removal did not reach its record's folder in time"
    sleep 0.1
done
# The window takes clicks again once it is in the finished state; until then they are lost.
deadline=$(e2e_deadline 30)
while e2e_game_alive; do
    e2e_passed "$deadline" && e2e_fail "\"Finish\" did not end the uninstaller"
    e2e_click "$no_x" "$button_y"
    sleep 1
done
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "the uninstaller exited with status $game_status"
deadline=$(e2e_deadline 30)
while [ -e "$prefix/uninstall" ] || [ -e "$prefix/Del.sh" ]; do
    e2e_passed "$deadline" && e2e_fail "the uninstaller's executable or its script is still there"
    sleep 0.1
done

snapshot >"$e2e_work/after.txt"
diff "$e2e_work/before.txt" "$e2e_work/after.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "the prefix differs from before the install: $(cat "$e2e_work/diff.txt")"
e2e_log "installed, started, uninstalled: the prefix is as it was"
