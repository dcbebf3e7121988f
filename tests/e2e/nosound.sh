#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Where the working folder holds no SND/, on a desktop with a sound device:
#   missing    a copy of the game alone in a folder of its own, started there: the sounds are
#              nowhere, and the game goes on quietly, with no message and no sound, through
#              the intro's Next and the setup screens into a match
#   from_root  the game of the build tree started from /: its sounds are found in the source
#              tree, and the intro's Next is heard
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"
mode=${1:?missing or from_root}

if [ "$mode" = missing ]; then
    e2e_game_dir="$e2e_work/elsewhere"
    mkdir -p "$e2e_game_dir"
    cp "$TARNWICK_BIN" "$e2e_game_dir/tarnwick"
    TARNWICK_BIN="$e2e_game_dir/tarnwick"
else
    e2e_game_dir=/
fi

e2e_start_x
e2e_start_sound
e2e_start_listening
open_game_at_intro
if [ "$mode" = from_root ]; then
    e2e_click $intro_next
    e2e_wait_heard 5 "started from /, Next"
    e2e_log "started from /, the shot sound was heard (peak $(e2e_loudest))"
    exit 0
fi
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
