#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Two real games on one machine, one hosting and one joining over loopback, started as the
# README says: the host's Player 1 on Computer, the guest as Player 2. The guest's fire
# reaches the host's rules and shortens Player 1's bar on the host's screen; the match is
# played out to the game-over screen on both; Exit Game on the guest tells the host, and both
# programs end through their advert windows. With the argument join_window the guest starts
# as the desktop menu starts it, with --join alone, and joins from its join window by the
# keyboard. The whole test runs in a network namespace of its own, so the host's port is open
# to nobody else.
set -euo pipefail
source "$(dirname "$0")/../net/own-netns.sh"

source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

# The right end of a full health bar (133 pixels): gone after the first hit.
p1_bar_end="$((frame + 4 + 131)) $((frame + 4 + 8))"

# on SIDE: clicks, reads and waits refer to that side's window and process from now on.
on() {
    case "$1" in
    host) game_pid=$host_pid && e2e_use_window "$host_id" ;;
    guest) game_pid=$guest_pid && e2e_use_window "$guest_id" ;;
    esac
}

e2e_start_x
e2e_start_wm

e2e_start_side host --host
host_pid=$side_pid host_id=$side_id
if [ "${1:-}" = join_window ]; then
    # As from the desktop menu's "Join a Network Game": the join window comes first. This
    # namespace has no network to find games on, so the player types the address.
    echo "== guest: tarnwick --join" >>"$e2e_work/game.log"
    (cd "$TARNWICK_SOURCE_ROOT" && exec "$TARNWICK_BIN" --join) >>"$e2e_work/game.log" 2>&1 &
    guest_pid=$!
    e2e_pids+=("$guest_pid")
    game_pid=$guest_pid
    deadline=$(e2e_deadline 20)
    join_id=""
    until [ -n "$join_id" ]; do
        join_id=$(xdotool search --onlyvisible --pid "$guest_pid" --name '^Join a Network Game$' \
            2>/dev/null | head -n 1 || true)
        e2e_game_alive || e2e_fail "the guest ended before its join window"
        e2e_passed "$deadline" && e2e_fail "no join window"
        [ -z "$join_id" ] && sleep 0.1
    done
    e2e_log "the join window is shown (window $join_id)"
    # The keyboard alone, as a player types into the window in front: from the list to the
    # address field, the address, Enter.
    deadline=$(e2e_deadline 10)
    until xdotool windowactivate --sync "$join_id" 2>/dev/null &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$join_id" ]; do
        e2e_passed "$deadline" && e2e_fail "the join window never took the keyboard"
        sleep 0.1
        join_id=$(xdotool search --onlyvisible --pid "$guest_pid" --name '^Join a Network Game$' \
            2>/dev/null | head -n 1 || true)
    done
    xdotool key Tab
    xdotool type --delay 20 127.0.0.1
    xdotool key Return
    e2e_wait_game_window "$main_w" "$main_h" 20
    guest_id=$win_id
    e2e_log "the guest joined from its join window (window $guest_id)"
    grep -q '127.0.0.1' "$XDG_CONFIG_HOME/Tarnwick/Tarnwick.conf" ||
        e2e_fail "the join window did not remember the address"
else
    e2e_start_side guest --join 127.0.0.1
    guest_pid=$side_pid guest_id=$side_id
fi
# Side by side below the Commands windows, which open at the screen's top-left.
xdotool windowmove --sync "$host_id" 10 420
xdotool windowmove --sync "$guest_id" 520 420

on host
e2e_wait_screen "the host's intro" 10 "${intro_screen[@]}"
e2e_click $intro_next
e2e_wait_screen "the host's Player 1 setup" 10 "${setup_human_chosen[@]}"
p1_heading=$(e2e_region_hash $heading)
e2e_click $setup_computer
e2e_wait_screen "the host's Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
e2e_click $setup_next
wait_player2_setup "$p1_heading"
e2e_log "the host waits on Player 2's screen"

on guest
e2e_wait_screen "the guest's intro" 10 "${intro_screen[@]}"
e2e_click $intro_next
# The guest goes straight to Player 2's screen, Human chosen.
wait_player2_setup "$p1_heading"
e2e_click $setup_next
e2e_log "the guest has named itself"

# The host's Next takes once the guest's name has arrived.
on host
deadline=$(e2e_deadline 10)
while :; do
    e2e_click $setup_next
    sleep 0.3
    e2e_grab
    e2e_pixels_match "$next_face not $grey" && break
    e2e_passed "$deadline" && e2e_fail "the host's Next never took"
done
e2e_wait_screen "the host's play screen" 15 "${play_screen[@]}"
on guest
e2e_wait_screen "the guest's play screen" 15 "${play_screen[@]}"
e2e_log "the match runs on both"

# The guest fires; the host decides the hits and shows Player 1's bar shortened.
xdotool windowactivate --sync "$guest_id" || true
on host
e2e_hold_until_screen 1 "a hit of the guest's shot on the host" 30 "$p1_bar_end not $highlight"
e2e_log "the guest's shots hit Player 1 on the host"

# The computer keeps firing at the idle Player 2 until one bar runs out.
e2e_wait_screen "the host's game-over screen" 120 "${over_screen[@]}"
on guest
e2e_wait_screen "the guest's game-over screen" 10 "${over_screen[@]}"
e2e_log "the match was played out on both"

# Exit Game on the guest: its advert window; the host hears of it in a message box.
e2e_click $over_exit
e2e_wait_game_window "$advert_w" "$advert_h" 10
guest_advert=$win_id
game_pid=$host_pid
deadline=$(e2e_deadline 10)
box=""
while [ -z "$box" ]; do
    for id in $(xdotool search --onlyvisible --pid "$host_pid" 2>/dev/null || true); do
        [ "$id" = "$host_id" ] && continue
        e2e_geometry "$id" || continue
        # Neither the main window nor the Commands window: the message box.
        if [ "$win_w" -ne "$commands_w" ] || [ "$win_h" -ne "$commands_h" ]; then box=$id; fi
    done
    e2e_passed "$deadline" && e2e_fail "the host showed no message that the guest left"
    [ -z "$box" ] && sleep 0.1
done
e2e_log "the host shows a message (window $box, ${win_w}x$win_h)"
# Its OK button takes the keyboard. A Return that comes while the box is still being mapped
# is lost, so it is pressed again while the box stays; never once the box is gone, where it
# would start a new game on the host's game-over screen.
box_w=$win_w
box_h=$win_h
deadline=$(e2e_deadline 10)
presses=0
while xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    e2e_passed "$deadline" && e2e_fail "the host's message did not close on Return"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    presses=$((presses + 1))
    sleep 1
done
[ "$presses" -le 1 ] || e2e_log "the message closed after $presses presses of Return"
e2e_wait_no_window '^Tarnwick$' 10 "$box_w" "$box_h"

on host
e2e_wait_screen "the host's game-over screen after the message" 10 "${over_screen[@]}"
e2e_click $over_exit
e2e_wait_game_window "$advert_w" "$advert_h" 10
e2e_click $advert_close
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "the host ended with status $game_status"

game_pid=$guest_pid
e2e_use_window "$guest_advert"
e2e_click $advert_close
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "the guest ended with status $game_status"
e2e_log "both games ended through their advert windows"
