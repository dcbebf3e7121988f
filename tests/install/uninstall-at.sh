# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Drives an installed uninstaller as a user does. Sourced by the install tests after the X
# harness; needs `title`, the product title of the installed copy.

# uninstall_at DIR: runs DIR's uninstaller from DIR, " Yes", then "Finish", and waits for it
# to be gone, with nothing left in the runtime folder.
uninstall_at() {
    local dir=$1 deadline
    (cd "$dir" && exec ./uninstall) >"$e2e_work/game.log" 2>&1 &
    game_pid=$!
    e2e_pids+=("$game_pid")
    e2e_wait_window "^Uninstall ${title//./\\.}\$" 348 178 30
    e2e_log "uninstaller window $win_id in $dir"
    # " Yes" and "No"/"Finish": 89x33 buttons at (152,136) and (248,136) of the client area.
    local yes_x=196 no_x=292 button_y=152
    # Clicks on " Yes" until the record's folder, the last entry, is gone; those that come
    # while the run has the window disabled are lost.
    deadline=$(e2e_deadline 60)
    while [ -e "$dir/install-record" ]; do
        e2e_game_alive || e2e_fail "the uninstaller ended before its record's folder went"
        e2e_passed "$deadline" && e2e_fail "the removal did not reach its record's folder in time"
        e2e_click "$yes_x" "$button_y"
        sleep 0.5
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
    while [ -e "$dir/uninstall" ] || [ -n "$(ls -A "$XDG_RUNTIME_DIR")" ]; do
        e2e_passed "$deadline" && e2e_fail "the uninstaller's executable is still there, or something in the runtime folder"
        sleep 0.1
    done
}
