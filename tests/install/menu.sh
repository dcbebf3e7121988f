#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The menu entry that an install registers outside its folder, in the user's applications
# folder: a second install elsewhere leaves the first one's entry as it is and lists none in its
# record; uninstalling the second keeps it, uninstalling the first removes it. An entry of the
# user's own at that place is never written over nor removed.
#   menu.sh CMAKE BUILD TITLE
e2e_name=${e2e_name:-install_menu}
source "${E2E_HARNESS:?}"
source "$(dirname "$0")/desktop-read.sh"
source "$(dirname "$0")/uninstall-at.sh"

cmake=${1:?cmake}
build=${2:?build folder}
title=${3:?product title}
menu_entry="$XDG_DATA_HOME/applications/io.github.tarnwick.Tarnwick.desktop"
first="$e2e_work/first copy"
second="$e2e_work/second copy"
third="$e2e_work/third copy"

install_at() { # install_at PREFIX LOG
    "$cmake" --install "$build" --prefix "$1" >"$2" 2>&1 ||
        e2e_fail "install into $1 failed: $(tail -n 5 "$2")"
}
lists_menu_entry() { grep -qxF "File: $menu_entry"$'\r' "$1/install-record/Install_Info.txt"; }

install_at "$first" "$e2e_work/first.log"
[ "$(desktop_value "$menu_entry" Path)" = "$first" ] || e2e_fail "no menu entry for the first copy"
lists_menu_entry "$first" || e2e_fail "the first copy's record does not list its menu entry"
cp "$menu_entry" "$e2e_work/entry.txt"

install_at "$second" "$e2e_work/second.log"
grep -qF "$menu_entry is a menu entry that this install did not write" "$e2e_work/second.log" ||
    e2e_fail "the second install did not say it left the entry: $(cat "$e2e_work/second.log")"
cmp -s "$menu_entry" "$e2e_work/entry.txt" || e2e_fail "the second install changed the first's entry"
lists_menu_entry "$second" && e2e_fail "the second copy's record lists the first's entry"
e2e_log "the second install left the first one's menu entry alone"

e2e_start_x
uninstall_at "$second"
cmp -s "$menu_entry" "$e2e_work/entry.txt" || e2e_fail "uninstalling the second copy touched the entry"
uninstall_at "$first"
[ -e "$menu_entry" ] && e2e_fail "uninstalling the first copy left its menu entry"
e2e_log "the first copy's uninstall removed its menu entry"

# The user's own entry at that place, after an install of ours registered there and went.
printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n' >"$menu_entry"
cp "$menu_entry" "$e2e_work/mine.txt"
install_at "$third" "$e2e_work/third.log"
cmp -s "$menu_entry" "$e2e_work/mine.txt" || e2e_fail "the install wrote over the user's entry"
uninstall_at "$third"
cmp -s "$menu_entry" "$e2e_work/mine.txt" || e2e_fail "the uninstall touched the user's entry"
e2e_log "the user's own entry stayed through an install and its removal"
