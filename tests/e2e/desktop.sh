#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The game on a desktop with a window manager, as a player meets it:
#   drag        a press and drag on a part of the window that is no control moves the window
#   fullscreen  F11 fills the screen with the picture enlarged twice, sharp and centred on
#               black, where a click on the enlarged Next works; F11 again gives the window
#               back where it was
#   azerty      on a French layout the number-row keys that carry & and à unshifted fire
#   focus_lost  a key held when the focus goes to another window, and let go there, stops
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"
mode=${1:?drag, fullscreen, azerty or focus_lost}

e2e_start_x
e2e_start_wm
if [ "$mode" = azerty ]; then
    setxkbmap -layout fr || e2e_fail "setxkbmap could not set the French layout"
    setxkbmap -query | grep -Eq '^layout: +fr$' || e2e_fail "the layout is not French"
fi
open_game_at_intro

p1_strip="$surface_x $surface_y 453 100"
p2_strip="$surface_x $((surface_y + 137)) 453 100"

# hold_until_changed KEY WHAT REGION: holds KEY until the region changes on screen.
hold_until_changed() {
    local key=$1 region=$3 before deadline
    e2e_grab
    before=$(e2e_region_hash $region)
    xdotool keydown "$key"
    deadline=$(e2e_deadline 5)
    until e2e_grab && [ "$(e2e_region_hash $region)" != "$before" ]; do
        if e2e_passed "$deadline"; then
            xdotool keyup "$key"
            e2e_fail "$2 not seen while $key was held"
        fi
        sleep 0.05
    done
    xdotool keyup "$key"
    e2e_log "$2 seen with $key"
}

case "$mode" in
drag)
    start_x=$win_x start_y=$win_y
    # The left border, drawn by the window itself: no control takes the press.
    xdotool mousemove $((win_x + 4)) $((win_y + 150)) mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((win_x + 4 + 10 * step)) $((win_y + 150 + 6 * step))
        sleep 0.05
    done
    xdotool mouseup 1
    deadline=$(e2e_deadline 5)
    until e2e_geometry "$main_id" && [ "$win_x" -eq $((start_x + 100)) ] &&
        [ "$win_y" -eq $((start_y + 60)) ]; do
        e2e_passed "$deadline" &&
            e2e_fail "the window is at $win_x,$win_y, not moved from $start_x,$start_y by 100,60"
        sleep 0.1
    done
    e2e_log "dragged by its border from $start_x,$start_y to $win_x,$win_y"
    # A press on a control is the control's: Next still leads on, and the window stays.
    e2e_click $intro_next
    e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
    e2e_geometry "$main_id"
    [ "$win_x" -eq $((start_x + 100)) ] && [ "$win_y" -eq $((start_y + 60)) ] ||
        e2e_fail "a click on Next moved the window to $win_x,$win_y"
    ;;
fullscreen)
    start_x=$win_x start_y=$win_y
    read -r screen_w screen_h < <(xdotool getdisplaygeometry)
    xdotool key F11
    e2e_wait_window '^Tarnwick$' "$screen_w" "$screen_h" 10
    # 1024 x 768 holds the 491 x 311 picture twice, 982 x 622, centred.
    n=2 ox=$(((screen_w - 2 * main_w) / 2)) oy=$(((screen_h - 2 * main_h) / 2))
    # big "X Y REST": the points of a window pixel, both corners of its n x n block.
    big() {
        local x y rest
        read -r x y rest <<<"$1"
        echo "$((ox + n * x)) $((oy + n * y)) $rest"
        echo "$((ox + n * x + n - 1)) $((oy + n * y + n - 1)) $rest"
    }
    enlarged=()
    # The left border's bands of two pixels, 255, 204, 153, 102, then the screen's frame: each
    # block's both corners keep their band's grey, so nothing is smoothed between them.
    for point in "0 100 255 255 255" "5 100 153 153 153" "6 100 102 102 102" "12 12 0 0 0" \
        "490 100 255 255 255" "${intro_screen[0]}"; do
        mapfile -t -O "${#enlarged[@]}" enlarged < <(big "$point")
    done
    enlarged+=("$((ox - 1)) $((oy + 200)) 0 0 0" "$((ox + n * main_w)) $((oy + 200)) 0 0 0"
        "5 5 0 0 0")
    e2e_wait_screen "the enlarged intro" 10 "${enlarged[@]}"
    e2e_log "full screen: the picture twice as large at $ox,$oy, sharp, on black"
    read -r nx ny <<<"$intro_next"
    xdotool mousemove $((ox + n * nx)) $((oy + n * ny)) click 1
    mapfile -t setup < <(for p in "${setup_human_chosen[@]}"; do big "$p"; done)
    e2e_wait_screen "Player 1's setup, enlarged" 10 "${setup[@]}"
    e2e_log "a click on the enlarged Next led on"
    xdotool key F11
    e2e_wait_window '^Tarnwick$' "$main_w" "$main_h" 10
    [ "$win_x" -eq "$start_x" ] && [ "$win_y" -eq "$start_y" ] ||
        e2e_fail "back from full screen at $win_x,$win_y, not at $start_x,$start_y"
    e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
    e2e_log "F11 again: the window back at $win_x,$win_y"
    ;;
azerty)
    to_match
    # Unshifted, these keys print & and à here; they are 1 and 0 of a US keyboard.
    hold_until_changed ampersand "Player 2's shot" "$p2_strip"
    hold_until_changed agrave "Player 1's shot" "$p1_strip"
    ;;
focus_lost)
    to_match
    xmessage -geometry +600+600 "another window" >"$e2e_work/xmessage.log" 2>&1 &
    e2e_pids+=($!)
    deadline=$(e2e_deadline 10)
    until other=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1) &&
        [ -n "$other" ]; do
        e2e_passed "$deadline" && e2e_fail "the other window did not show"
        sleep 0.1
    done
    xdotool windowactivate --sync "$main_id"
    e2e_grab
    before=$(e2e_region_hash $p1_strip)
    xdotool keydown Right
    deadline=$(e2e_deadline 5)
    until e2e_grab && [ "$(e2e_region_hash $p1_strip)" != "$before" ]; do
        e2e_passed "$deadline" && { xdotool keyup Right; e2e_fail "Player 1 did not move"; }
        sleep 0.05
    done
    # The focus goes elsewhere with the key still down; it is let go there.
    xdotool windowactivate --sync "$other"
    xdotool keyup Right
    sleep 0.3
    e2e_grab
    stopped=$(e2e_region_hash $p1_strip)
    sleep 0.5
    e2e_grab
    [ "$(e2e_region_hash $p1_strip)" = "$stopped" ] ||
        e2e_fail "Player 1 drives on after its key was let go in another window"
    e2e_log "the key let go in another window stopped Player 1"
    ;;
esac
