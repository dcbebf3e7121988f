#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Three games in one run. The first, both players Human, ends by Esc with both bars full: a
# tie. New Game leads back through the intro; Player 1 is switched to Computer, F2 closes the
# Commands window, and the computer plays the second match out alone: the game-over screen
# names a winner under the other heading. The third pass finds Player 1 still on Computer,
# and its match start opens the Commands window again.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

# lblDisCongrats (at 8,8) and lblDisWinner (at 155,40), each sized to its text.
over_heading="16 16 300 24"
over_winner="110 44 360 56"

e2e_start_x
open_game_at_intro

to_player2_setup
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_hold_until_screen Escape "the game-over screen after Esc" 10 "${over_screen[@]}"
tie_heading=$(e2e_region_hash $over_heading)
tie_winner=$(e2e_region_hash $over_winner)
e2e_log "first match ended by Esc"

e2e_click $over_new
e2e_wait_screen "the intro after New Game" 10 "${intro_screen[@]}"
e2e_click $intro_next
e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
e2e_click $setup_computer
e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
e2e_click $setup_next
wait_player2_setup "$p1_heading"
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
e2e_use_window "$main_id"
toggle_commands no
# No key is pressed: Player 1's computer keeps Player 2 in its sights until the bar runs out.
e2e_wait_screen "the game-over screen after the computer's win" 90 "${over_screen[@]}"
e2e_log "second match played out by the computer"
[ "$(e2e_region_hash $over_heading)" != "$tie_heading" ] ||
    e2e_fail "the heading still reads as after the tie"
[ "$(e2e_region_hash $over_winner)" != "$tie_winner" ] ||
    e2e_fail "the winner line still reads as after the tie"
commands_shown && e2e_fail "the Commands window came back before the next match"

e2e_click $over_new
e2e_wait_screen "the intro after the second New Game" 10 "${intro_screen[@]}"
e2e_click $intro_next
e2e_wait_screen "Player 1's setup, still on Computer" 10 "${setup_computer_chosen[@]}"
e2e_click $setup_next
wait_player2_setup "$p1_heading"
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
e2e_log "the third match start opened the Commands window again"
