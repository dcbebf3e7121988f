#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# What the game's secondary windows tell the window manager, under openbox: the Commands
# window (a titled tool window at the top-left corner, with no minimise, maximise or close,
# never taking the keyboard, out of the task bar, refusing a close request) and the advert
# window (borderless, centred, framed by its outline, out of the task bar, and never left
# behind without a way out). Every finding is listed before the test fails.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

problems=()
problem() { problems+=("$*"); e2e_log "problem: $*"; }

# mwm_functions WID: the functions word of _MOTIF_WM_HINTS when its functions flag is set.
mwm_functions() {
    local flags functions
    read -r flags functions _ < <(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null |
        sed -n 's/.*= *//p' | tr -d ,)
    [ -n "${flags:-}" ] && (((flags & 1) != 0)) && echo $((functions))
}
mwm_all=1 mwm_minimize=8 mwm_maximize=16 mwm_close=32

in_task_bar() { [[ "$(xprop -id "$1" _NET_WM_STATE)" != *_NET_WM_STATE_SKIP_TASKBAR* ]]; }
# owned WID: transient for the main window. (Qt marks an unowned tool window transient for
# its application's hidden group leader, which no window manager shows.)
owned() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # *//p')
    [ -n "$owner" ] && [ $((owner)) -eq "$main_id" ]
}

e2e_start_x
e2e_start_wm
open_game_at_intro
to_player2_setup
e2e_click $setup_next
e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 15
commands_id=$win_id

read -r left _ top _ <<<"$(e2e_frame_extents "$commands_id")"
frame_x=$((win_x - ${left:-0})) frame_y=$((win_y - ${top:-0}))
[ "$frame_x" -eq 0 ] && [ "$frame_y" -eq 0 ] ||
    problem "the Commands window's frame starts at $frame_x,$frame_y, not at 0,0"
[ "${top:-0}" -gt 0 ] || problem "the Commands window has no title bar"
functions=$(mwm_functions "$commands_id" || true)
if [ -z "$functions" ]; then
    problem "the Commands window does not restrict its window functions"
else
    for f in all minimize maximize close; do
        bit=mwm_$f
        ((functions & ${!bit})) && problem "the Commands window offers the $f function"
    done
fi
[[ "$(xprop -id "$commands_id" WM_HINTS)" == *'accepts input or input focus: False'* ]] ||
    problem "the Commands window accepts the keyboard focus"
in_task_bar "$commands_id" && problem "the Commands window is listed in the task bar (no _NET_WM_STATE_SKIP_TASKBAR)"
owned "$commands_id" && problem "the Commands window is owned by the main window"
bounded "$SCREENPROBE" close "$commands_id"
sleep $((E2E_SLOW))
[ -n "$(e2e_find_windows '^Commands$')" ] || problem "the Commands window obeyed a close request"

# Esc, then Exit Game: the advert window.
e2e_use_window "$main_id"
e2e_hold_until_screen Escape "the game-over screen" 10 "${over_screen[@]}"
e2e_click $over_exit
e2e_wait_game_window "$advert_w" "$advert_h" 10
advert_id=$win_id
e2e_centred "$advert_w" "$advert_h" || problem "the advert window is not centred: at $win_x,$win_y"
extents=$(e2e_frame_extents "$advert_id")
[ "$extents" = "0 0 0 0" ] || problem "the advert window got a frame: ${extents:-none known}"
in_task_bar "$advert_id" && problem "the advert window is listed in the task bar (no _NET_WM_STATE_SKIP_TASKBAR)"
owned "$advert_id" && problem "the advert window is owned by the main window"
# shpBox: a 3-pixel black outline around the whole window.
outline=()
for i in 0 1 2; do
    outline+=("$i 100 $black" "$((advert_w - 1 - i)) 100 $black")
    outline+=("175 $i $black" "175 $((advert_h - 1 - i)) $black")
done
e2e_grab
e2e_pixels_match "${outline[@]}" || problem "the advert window's outline: $e2e_mismatch"
# The window offers no close of its own; a close request from the desktop may end the program
# as Close Window does, but must never leave it running without a window.
bounded "$SCREENPROBE" close "$advert_id"
sleep $((E2E_SLOW))
if [ -z "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -x "$advert_id")" ]; then
    e2e_wait_exit 5
    [ "$game_status" -eq 0 ] || problem "a close request on the advert window ended the program with $game_status"
fi

[ ${#problems[@]} -eq 0 ] || e2e_fail "${#problems[@]} problem(s): $(printf '%s; ' "${problems[@]}")"
