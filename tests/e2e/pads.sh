#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# A match on two pads alone, no key and no click: SDL's virtual pads inside the real game
# (through the test's preloaded library). South leads through the intro and both setup
# screens; Player 1's stick drives the tank across the field to the right edge and back to
# the left one, and it stops when the stick is let go; Player 2's D-pad brings its tank under
# Player 1's; each pad's fire takes health off the other player; Start ends the match, South
# is New Game.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

: "${E2E_PAD_PRELOAD:?}"
pad_commands="$e2e_work/pad-commands"
: >"$pad_commands"
export TARNWICK_E2E_PAD_COMMANDS="$pad_commands"
e2e_game_preload=$E2E_PAD_PRELOAD

pad() { echo "$*" >>"$pad_commands"; }

# pad_hold_until PAD KIND NAME VALUE DESCRIPTION SECONDS CHECK...: sets a control and keeps it
# until CHECK (a command) succeeds, then lets go.
pad_hold_until() {
    local n=$1 kind=$2 name=$3 value=$4 what=$5 deadline
    deadline=$(e2e_deadline "$6")
    shift 6
    pad "$kind" "$n" "$name" "$value"
    until e2e_grab && "$@"; do
        e2e_game_alive || e2e_fail "tarnwick ended while waiting for $what"
        if e2e_passed "$deadline"; then
            pad "$kind" "$n" "$name" 0
            e2e_fail "$what not seen in time"
        fi
        sleep 0.05
    done
    pad "$kind" "$n" "$name" 0
    e2e_log "$what"
}

# screen_is "X Y R G B"...: the last grab shows these colours.
screen_is() { e2e_pixels_match "$@"; }
# region_differs HASH X Y W H: a region of the last grab no longer has this digest.
region_differs() { [ "$(e2e_region_hash "${@:2}")" != "$1" ]; }
player2_setup() { screen_is "${setup_human_chosen[@]}" && region_differs "$p1_heading" $heading; }
# at_rest X Y W H: the region has looked the same in every grab for a second or more, so a
# tank held against the edge has come to its end there, however slowly the game runs.
rest_hash=""
rest_since=0
at_rest() {
    local hash
    hash=$(e2e_region_hash "$@")
    if [ "$hash" != "$rest_hash" ]; then
        rest_hash=$hash
        rest_since=$SECONDS
        return 1
    fi
    [ $((SECONDS - rest_since)) -ge 2 ]
}

# Window regions of the field (the play surface's drawing area starts at surface_x,
# surface_y): the tanks' rows at the two ends, where neither tank starts.
top_right="$((surface_x + 420)) $surface_y 33 45"
top_left="$surface_x $surface_y 33 45"
bottom_left="$surface_x $((surface_y + 137)) 33 100"
top_row="$surface_x $surface_y 453 45"
bottom_row="$surface_x $((surface_y + 137)) 453 100"
# The far end of each full health bar: no longer the highlight colour after one hit.
p1_bar_end="$((frame + 4 + 130)) $((frame + 4 + 8))"
p2_bar_end="$((frame + 336 + 130)) $((frame + 272 + 8))"

e2e_start_x
open_game_at_intro
pad attach 1
pad attach 2

# South does what a click on Next does, on either pad.
pad_hold_until 1 button a 1 "Player 1's setup by South" 10 screen_is "${setup_human_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
pad_hold_until 2 button a 1 "Player 2's setup by South" 10 player2_setup
pad_hold_until 1 button a 1 "the loading screen by South" 10 \
    screen_is "$next_face not $grey" "$human_face not $highlight"
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_use_window "$main_id"

e2e_grab
right_empty=$(e2e_region_hash $top_right)
left_empty=$(e2e_region_hash $top_left)
bottom_left_empty=$(e2e_region_hash $bottom_left)
pad_hold_until 1 axis leftx 32767 "Player 1 driven to the right edge by the stick" 15 \
    region_differs "$right_empty" $top_right
# Both tanks end at the left edge itself, where Player 1's shots fall on Player 2.
p1_at_left_edge() { region_differs "$left_empty" $top_left && at_rest $top_row; }
pad_hold_until 1 axis leftx -32768 "Player 1 driven back to the left edge" 15 p1_at_left_edge
# Let go, the tank stays where it is.
sleep 0.5
e2e_grab
resting=$(e2e_region_hash $top_row)
sleep 0.5
e2e_grab
[ "$(e2e_region_hash $top_row)" = "$resting" ] || e2e_fail "Player 1 still moves after the stick was let go"
region_differs "$right_empty" $top_right && e2e_fail "Player 1's tank was left at the right edge"

p2_at_left_edge() { region_differs "$bottom_left_empty" $bottom_left && at_rest $bottom_row; }
pad_hold_until 2 button dpleft 1 "Player 2 under Player 1 by the D-pad" 15 p2_at_left_edge
pad_hold_until 1 axis righttrigger 32767 "Player 1's shots hit Player 2 (right trigger)" 15 \
    screen_is "$p2_bar_end not $highlight"
pad_hold_until 2 button a 1 "Player 2's shots hit Player 1 (South)" 15 \
    screen_is "$p1_bar_end not $highlight"

pad_hold_until 2 button start 1 "the game-over screen by Start" 10 screen_is "${over_screen[@]}"
pad_hold_until 1 button a 1 "the intro again by South on New Game" 10 screen_is "${intro_screen[@]}"
e2e_game_alive || e2e_fail "tarnwick ended"
grep -q 'pad preload' "$e2e_work/game.log" && e2e_fail "a pad command went wrong: $(grep 'pad preload' "$e2e_work/game.log")"
e2e_log "a match played on two pads alone"
