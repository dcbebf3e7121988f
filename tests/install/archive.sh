#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The portable archive, end to end: cpack makes tarnwick-VERSION-linux-ARCH.tar.gz from the
# build; it is unpacked into two folders, each copy is started from / under a private X server
# and heard, then each is uninstalled from its own folder, leaving the other as it was and its
# own folder empty.
#   archive.sh CPACK BUILD TITLE VERSION
e2e_name=${e2e_name:-install_archive}
source "${E2E_HARNESS:?}"
source "$(dirname "$E2E_HARNESS")/layout.sh"
source "$(dirname "$0")/uninstall-at.sh"

cpack=${1:?cpack}
build=${2:?build folder}
title=${3:?product title}
version=${4:?version}
name="tarnwick-$version-linux-$(uname -m)"

"$cpack" -G TGZ --config "$build/CPackConfig.cmake" -B "$e2e_work/package" \
    >"$e2e_work/cpack.log" 2>&1 || e2e_fail "cpack failed: $(tail -n 5 "$e2e_work/cpack.log")"
archive="$e2e_work/package/$name.tar.gz"
[ -f "$archive" ] || e2e_fail "no $name.tar.gz: $(ls "$e2e_work/package")"
# One folder at the top, holding the install's layout.
tops=$(tar tzf "$archive" | cut -d/ -f1 | sort -u)
[ "$tops" = "$name" ] || e2e_fail "the archive's top folders: $tops"
e2e_log "made $name.tar.gz"

one="$e2e_work/first place"
two="$e2e_work/second place/deeper"
mkdir -p "$one" "$two"
tar xzf "$archive" -C "$one"
tar xzf "$archive" -C "$two"
for f in tarnwick uninstall SND/Shot.wav SND/Hit.wav install-record/Install_Info.txt \
    share/man/man6/tarnwick.6; do
    [ -f "$one/$name/$f" ] || e2e_fail "not in the archive: $f"
done

snapshot() { (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort &&
    find . -type f -exec md5sum {} + | LC_ALL=C sort -k 2); }

e2e_start_x
e2e_start_sound
e2e_start_listening
for copy in "$one/$name" "$two/$name"; do
    TARNWICK_BIN="$copy/tarnwick" e2e_game_dir=/ e2e_start_game
    e2e_wait_window '^Tarnwick$' 491 311 30
    # The intro's Next plays the copy's own shot sound.
    e2e_click $intro_next
    e2e_wait_heard 5 "the copy in $copy"
    e2e_stop_pid "$game_pid"
    e2e_forget_pid "$game_pid"
    : >"$e2e_heard"
    e2e_log "the copy in $copy plays, and is heard"
done

snapshot "$two" >"$e2e_work/two-before.txt"
uninstall_at "$one/$name"
left=$(find "$one/$name" -mindepth 1 2>/dev/null | head -n 5)
[ -z "$left" ] || e2e_fail "left behind by the first copy's uninstall: $left"
snapshot "$two" >"$e2e_work/two-after.txt"
diff "$e2e_work/two-before.txt" "$e2e_work/two-after.txt" >"$e2e_work/diff.txt" ||
    e2e_fail "uninstalling the first copy changed the second: $(cat "$e2e_work/diff.txt")"
uninstall_at "$two/$name"
left=$(find "$two/$name" -mindepth 1 2>/dev/null | head -n 5)
[ -z "$left" ] || e2e_fail "left behind by the second copy's uninstall: $left"
e2e_log "each unpacked copy removed itself and only itself"
