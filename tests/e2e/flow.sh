#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# A whole game as a player plays it, on a desktop with a window manager and a sound device:
# the intro's Next heard on the device, both setup screens with both players on Computer,
# the match played out by the computer to the game-over screen, Exit Game, the advert window,
# Close Window, and the program gone.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

# Peak sample levels (of 32768) for "nothing playing" and "a sound effect heard".
silence=100 audible=2000

e2e_start_x
e2e_start_wm
e2e_start_sound
e2e_start_listening
open_game_at_intro

# The intro is silent until its bomb falls, seconds later; Next plays the shot sound, read
# from SND/ under the working directory.
quiet=$(e2e_loudest)
[ "$quiet" -lt "$silence" ] || e2e_fail "sound before Next (peak $quiet)"
e2e_click $intro_next
deadline=$(e2e_deadline 5)
while [ "$(e2e_loudest)" -lt "$audible" ]; do
    e2e_passed "$deadline" && e2e_fail "Next played no sound that the sound device heard"
    sleep 0.1
done
e2e_log "the shot sound was heard (peak $(e2e_loudest))"
e2e_wait_screen "Player 1's setup with Human chosen" 10 "${setup_human_chosen[@]}"
e2e_click $setup_computer
e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"

e2e_click $setup_next
e2e_wait_screen "Player 2's setup with Human chosen" 10 "${setup_human_chosen[@]}"
e2e_click $setup_computer
e2e_wait_screen "Player 2 on Computer" 5 "${setup_computer_chosen[@]}"

e2e_click $setup_next
started=$(e2e_now_ms)
# The loading screen stands for two seconds before the match starts.
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
loading_ms=$(($(e2e_now_ms) - started))
e2e_log "match started $loading_ms ms after the last Next"
# Never sooner: the grab came after the switch, and the click reached the game at most a few
# milliseconds before it was timed.
[ "$loading_ms" -ge 1800 ] || e2e_fail "the loading screen stood only $loading_ms ms"

# The Commands window opens with the match (what it tells the window manager: windows.sh).
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10

# Both computer players chase and fire on their own; a match lasts well under a minute.
e2e_use_window "$main_id"
e2e_wait_screen "the game-over screen" 90 "${over_screen[@]}"
e2e_log "match played out in $(($(e2e_now_ms) - started)) ms"

e2e_click $over_exit
e2e_wait_game_window "$advert_w" "$advert_h" 10
advert_id=$win_id
e2e_centred "$advert_w" "$advert_h" || e2e_fail "advert window not centred: at $win_x,$win_y"
[ "$(e2e_frame_extents "$advert_id")" = "0 0 0 0" ] || e2e_fail "advert window has a frame"
e2e_wait_no_window '^Tarnwick$' 5 "$main_w" "$main_h"
[ -n "$(e2e_find_windows '^Commands$')" ] ||
    e2e_fail "the Commands window closed with the main window"

e2e_click $advert_close
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "tarnwick ended with status $game_status"
e2e_log "Close Window ended the program with status 0"
