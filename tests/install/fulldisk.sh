#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# An install cut short by a full disk: into a small tmpfs of its own (in a mount namespace of
# this test alone) that holds the uninstaller and the record but not the game. The install
# fails; what it left is a whole uninstaller and its record, and that uninstaller, run by a
# user, removes what arrived, itself and the install folder it made.
#   fulldisk.sh CMAKE BUILD TITLE UNINSTALL GAME
# Exits 77 (skipped) where no mount namespace can be had.
if [ -z "${TARNWICK_IN_NAMESPACE:-}" ]; then
    ns=(unshare --mount)
    [ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --mount)
    if ! "${ns[@]}" true 2>/dev/null; then
        echo "no mount namespace here: full disk case skipped"
        exit 77
    fi
    TARNWICK_IN_NAMESPACE=1 exec "${ns[@]}" bash "$0" "$@"
fi
e2e_name=${e2e_name:-install_fulldisk}
source "${E2E_HARNESS:?}"
source "$(dirname "$0")/uninstall-at.sh"

cmake=${1:?cmake}
build=${2:?build folder}
title=${3:?product title}
uninstall_bin=${4:?uninstaller}
game_bin=${5:?game}

disk="$e2e_work/disk"
mkdir -p "$disk"
# Room for the uninstaller, its trailer and the record, and half of the game.
size=$(($(stat -c %s "$uninstall_bin") + $(stat -c %s "$game_bin") / 2 + 65536))
mount -t tmpfs -o "size=$size" tmpfs "$disk" || e2e_fail "cannot mount a tmpfs of $size bytes"
# Unmounted before the harness removes its folder; the harness's teardown reads the status
# the test ends with from $?, so it is called with that status in place.
unmount_then_teardown() {
    local status=$?
    umount "$disk" 2>/dev/null || true
    if [ "$status" -eq 0 ]; then
        e2e_teardown
    else
        (exit "$status") || e2e_teardown
    fi
}
trap unmount_then_teardown EXIT
prefix="$disk/Tarnwick"

if "$cmake" --install "$build" --prefix "$prefix" >"$e2e_work/install.log" 2>&1; then
    e2e_fail "the install into a full disk went through"
fi
# CMake wraps its message, so the words may stand on two lines.
tr -s ' \n' '  ' <"$e2e_work/install.log" | grep -qi "no space left" ||
    e2e_fail "the install failed otherwise: $(tail -n 5 "$e2e_work/install.log")"
[ -x "$prefix/uninstall" ] || e2e_fail "no uninstaller was left: $(ls -la "$prefix")"
[ "$(stat -c %s "$prefix/uninstall")" -eq $(($(stat -c %s "$uninstall_bin") + 80)) ] ||
    e2e_fail "the uninstaller left is not whole"
[ -f "$prefix/install-record/Install_Info.txt" ] || e2e_fail "no record was left"
[ -e "$prefix/SND/Shot.wav" ] && e2e_fail "the disk held more than expected"
e2e_log "install cut short: $(find "$prefix" -type f | wc -l) files arrived"

e2e_start_x
uninstall_at "$prefix"
[ ! -e "$prefix" ] || e2e_fail "after the uninstaller the install folder stays: $(ls -A "$prefix")"
e2e_log "the uninstaller left by the cut-short install removed what arrived, itself and its folder"
