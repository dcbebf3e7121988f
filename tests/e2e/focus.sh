#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Under a window manager, the players' keys keep reaching the play surface when the Commands
# window opens at the match start and after F2 closes and reopens it, with no click in
# between. Keys go wherever the X input focus is, as a player's keyboard does.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

e2e_start_x
e2e_start_wm
open_game_at_intro

# Both players human, as they start.
to_player2_setup
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
e2e_use_window "$main_id"

# Each tank moves only in its own strip of the field; nothing else moves while no key is held.
p1_strip="$surface_x $surface_y 453 100"
p2_strip="$surface_x $((surface_y + 137)) 453 100"

# focus_on_game WHEN: the X input focus is on the main window, not on the Commands window.
focus_on_game() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null || true)
    [ "$focused" = "$main_id" ] ||
        e2e_fail "$1 the keyboard focus is on window ${focused:-none}, not on the game ($main_id)"
}

# hold_until_moved KEY WHO STRIP: holds KEY until the strip of that tank changes on screen.
hold_until_moved() {
    local key=$1 region=$3 before deadline
    e2e_grab
    before=$(e2e_region_hash $region)
    xdotool keydown "$key"
    deadline=$(e2e_deadline 5)
    while :; do
        e2e_grab
        [ "$(e2e_region_hash $region)" != "$before" ] && break
        if e2e_passed "$deadline"; then
            xdotool keyup "$key"
            e2e_fail "$2 did not move while $key was held: the key does not reach the play surface"
        fi
        sleep 0.05
    done
    xdotool keyup "$key"
    e2e_log "$2 moved with $key"
}

focus_on_game "right after the match start"
hold_until_moved d "Player 2" "$p2_strip"
hold_until_moved Left "Player 1" "$p1_strip"

toggle_commands no
e2e_log "F2 closed the Commands window"
hold_until_moved a "Player 2" "$p2_strip"
toggle_commands yes
e2e_log "F2 opened the Commands window again"
focus_on_game "after F2 reopened the Commands window"
hold_until_moved Right "Player 1" "$p1_strip"

# The Commands window is for reading only: a click on its list must not take the keyboard.
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 5
e2e_click 70 150
e2e_use_window "$main_id"
sleep 0.3
focus_on_game "after a click on the Commands window"
hold_until_moved a "Player 2" "$p2_strip"

# Esc: the match ends on the game-over screen.
e2e_hold_until_screen Escape "the game-over screen" 5 "${over_screen[@]}"
e2e_log "Esc ended the match"
