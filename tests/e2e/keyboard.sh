#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The real game by keys alone under a window manager, as a player without a mouse plays it:
# Enter through the intro, Tab and Space to choose Computer, Enter on to the match, Esc, Tab and
# Space on Exit Game, and Enter on the advert window, which ends the program with status 0.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

e2e_start_x
e2e_start_wm
open_game_at_intro

# until_region_changes WHAT SECONDS DIGEST X Y W H: waits until the region's digest is no
# longer DIGEST.
until_region_changes() {
    local what=$1 deadline digest=$3
    deadline=$(e2e_deadline "$2")
    shift 3
    until e2e_grab && [ "$(e2e_region_hash "$@")" != "$digest" ]; do
        e2e_passed "$deadline" && e2e_fail "$what"
        sleep 0.05
    done
}

xdotool key Return
e2e_wait_screen "Player 1's setup after Enter" 10 "${setup_human_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
# The Computer option's label, where Tab draws its focus mark.
computer_label="$((frame + 240)) $((frame + 68)) 161 41"
unmarked=$(e2e_region_hash $computer_label)
xdotool key Tab Tab
until_region_changes "no focus mark on Computer after Tab, Tab" 5 "$unmarked" $computer_label
xdotool key space
e2e_wait_screen "Computer chosen by Tab, Tab, Space" 10 "${setup_computer_chosen[@]}"
xdotool key Return
until_region_changes "Player 2's setup not seen after Enter" 10 "$p1_heading" $heading
xdotool key Return
e2e_wait_screen "the play screen after Enter" 15 "${play_screen[@]}"
e2e_hold_until_screen Escape "the game-over screen" 10 "${over_screen[@]}"
e2e_use_window "$main_id"
xdotool key Tab Tab space
e2e_wait_game_window "$advert_w" "$advert_h" 10
e2e_wait_no_window '^Tarnwick$' 5 "$main_w" "$main_h"
# The advert window has the keys without a click.
xdotool key Return
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "tarnwick ended with status $game_status"
e2e_log "intro to advert window by keys alone; Enter on Close Window ended the program"
