#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The game started from a folder without SND/, on a desktop with a sound device: the sounds
# are missing, and the game goes on quietly, with no message and no sound, through the intro's
# Next and the setup screens into a match.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

e2e_game_dir="$e2e_work/elsewhere"
mkdir -p "$e2e_game_dir"

e2e_start_x
e2e_start_sound
e2e_start_listening
open_game_at_intro
windows_before=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort)

to_player2_setup
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
e2e_use_window "$main_id"
# Three Next clicks asked for the shot sound; a message box would be a window of its own.
extra=$(comm -13 <(echo "$windows_before") \
    <(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort) | grep -vx "$win_id" || true)
for id in $extra; do
    [ "$(xdotool getwindowname "$id")" = Commands ] || e2e_fail "a window \"$(xdotool getwindowname "$id")\" appeared"
done
peak=$(e2e_loudest)
[ "$peak" -lt 100 ] || e2e_fail "a sound was heard (peak $peak) with no sound files"
e2e_hold_until_screen Escape "the game-over screen" 10 "${over_screen[@]}"
e2e_log "no sound files: silence and no message, and the game went on"
