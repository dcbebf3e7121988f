#!/usr/bin/env bash
# Two games in one run: Player 1 on Computer, Player 2 Human. The first match ends at once by
# Esc, a tie; New Game leads back through the intro to the setup screens, which still show
# the last choices; the second match the computer plays out alone, and the game-over screen
# now names a winner under the other heading.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

# lblDisCongrats (at 8,8) and lblDisWinner (at 155,40), each sized to its text.
over_heading="16 16 300 24"
over_winner="110 44 360 56"

# start_match: from Player 2's setup screen into the match.
start_match() {
    e2e_click $setup_next
    e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
}

e2e_start_x
e2e_start_game
e2e_wait_window '^Tarnwick$' "$main_w" "$main_h" 20
e2e_wait_screen "the intro" 10 "${intro_screen[@]}"

e2e_click $intro_next
e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
e2e_click $setup_computer
e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
e2e_click $setup_next
wait_player2_setup "$p1_heading"
start_match
e2e_hold_key Escape
e2e_wait_screen "the game-over screen after Esc" 10 "${over_screen[@]}"
tie_heading=$(e2e_region_hash $over_heading)
tie_winner=$(e2e_region_hash $over_winner)
e2e_log "first match ended by Esc"

e2e_click $over_new
e2e_wait_screen "the intro after New Game" 10 "${intro_screen[@]}"
e2e_click $intro_next
e2e_wait_screen "Player 1's setup, still on Computer" 10 "${setup_computer_chosen[@]}"
e2e_click $setup_next
wait_player2_setup "$p1_heading"
start_match
# No key is pressed: Player 1's computer keeps Player 2 in its sights until the bar runs out.
e2e_wait_screen "the game-over screen after the computer's win" 90 "${over_screen[@]}"
e2e_log "second match played out by the computer"
[ "$(e2e_region_hash $over_heading)" != "$tie_heading" ] ||
    e2e_fail "the heading still reads as after the tie"
[ "$(e2e_region_hash $over_winner)" != "$tie_winner" ] ||
    e2e_fail "the winner line still reads as after the tie"
