#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Takes the game's picture from the real program: a match between two computer players, under
# a private X server, the main window cut out of a screen grab. Needs a build with its tests
# (for screenprobe).
#   bash tools/screenshot.sh [BUILD [OUT.png]]    (default: build, docs/play.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$(realpath -m "${2:-$root/docs/play.png}")
export TARNWICK_BIN="$build/screens/tarnwick" SCREENPROBE="$build/tests/e2e/screenprobe"
export TARNWICK_SOURCE_ROOT="$root" e2e_name=screenshot
source "$root/tests/e2e/harness.sh"
source "$root/tests/e2e/layout.sh"

e2e_start_x
e2e_start_wm
open_game_at_intro
e2e_click $intro_next
e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
e2e_click $setup_computer
e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
e2e_click $setup_next
wait_player2_setup "$p1_heading"
e2e_click $setup_computer
e2e_wait_screen "Player 2 on Computer" 5 "${setup_computer_chosen[@]}"
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_use_window "$main_id"
# Some seconds into the match: both tanks have moved and shots are under way.
sleep 3
e2e_grab
mkdir -p "$(dirname "$out")"
"$SCREENPROBE" crop "$e2e_shot_file" "$win_x" "$win_y" "$main_w" "$main_h" "$out" ||
    e2e_fail "cannot cut the window out of the grab"
e2e_log "the game's picture is in $out"
