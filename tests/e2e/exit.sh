#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Every way out of the main window leads to the advert window, and Close Window then ends the
# program with status 0.
#   exit.sh intro | player1 | player2   the "X" label of that screen
#   exit.sh over                        Exit Game, after a match ended by Esc
e2e_name=${e2e_name:-exit_$1}
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

where=${1:?intro, player1, player2 or over}

e2e_start_x
open_game_at_intro

case "$where" in
intro)
    exit_at=$close_x
    ;;
player1)
    e2e_click $intro_next
    e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
    exit_at=$close_x
    ;;
player2)
    to_player2_setup
    exit_at=$close_x
    ;;
over)
    to_player2_setup
    e2e_click $setup_next
    e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
    e2e_hold_until_screen Escape "the game-over screen" 10 "${over_screen[@]}"
    exit_at=$over_exit
    ;;
*) e2e_fail "unknown screen $where" ;;
esac

e2e_click $exit_at
e2e_wait_game_window "$advert_w" "$advert_h" 10
e2e_wait_no_window '^Tarnwick$' 5 "$main_w" "$main_h"
e2e_click $advert_close
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "tarnwick ended with status $game_status"
e2e_log "out through $where: advert window, then Close Window ended the program"
