#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Keys the game has no use for, pressed and held during a match of two humans: nothing moves,
# nothing breaks, and the players' keys work as before. Among them keys whose codes lie far
# beyond the game's key table, and a key the keyboard map lacks, which X adds on the fly.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

odd_keys=(F5 F12 Print Menu Pause Scroll_Lock KP_Enter KP_5 Super_L Shift_L Control_L Alt_L
    Caps_Lock Tab BackSpace Insert Home Page_Down space comma bracketleft grave
    Cyrillic_zhe EuroSign XF86AudioMute)

e2e_start_x
open_game_at_intro
to_player2_setup
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
e2e_use_window "$main_id"

field="$surface_x $surface_y 453 237"
e2e_grab
before=$(e2e_region_hash $field)
for key in "${odd_keys[@]}"; do
    xdotool keydown "$key"
    sleep 0.1
    xdotool keyup "$key"
done
# Caps Lock was toggled on by its press; the game ignores the shift state either way.
sleep 0.3
e2e_game_alive || e2e_fail "tarnwick ended on a key it does not use"
e2e_grab
[ "$(e2e_region_hash $field)" = "$before" ] || e2e_fail "a key the game does not use changed the field"
e2e_pixels_match "${play_screen[@]}" || e2e_fail "the play screen changed: $e2e_mismatch"
[ -n "$(e2e_find_windows '^Commands$')" ] || e2e_fail "a key the game does not use closed the Commands window"
e2e_log "${#odd_keys[@]} keys the game does not use changed nothing"

# With Caps Lock on, D still moves Player 2.
xdotool keydown d
deadline=$(e2e_deadline 5)
until e2e_grab && [ "$(e2e_region_hash $field)" != "$before" ]; do
    if e2e_passed "$deadline"; then
        xdotool keyup d
        e2e_fail "Player 2 no longer moves after the other keys"
    fi
    sleep 0.05
done
xdotool keyup d
e2e_log "Player 2 still moves with d"
