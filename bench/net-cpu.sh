#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# What hosting costs: the game's CPU and its wake-ups a second (voluntary context switches
# of all its threads) on the intro and in play, hosting (--host, a guest joined for play)
# beside the local game. Prints each figure and, last, the ratios hosting / local. Runs in a
# network namespace of its own; nothing passes or fails on the figures.
# Environment: TARNWICK_BIN, SCREENPROBE, TARNWICK_SOURCE_ROOT (the build's wrapper sets
# them); NET_CPU_SECONDS, the length of each measurement (default 5).
source "$(dirname "$0")/../tests/net/own-netns.sh"
source "$(dirname "$0")/../tests/e2e/harness.sh"
source "$(dirname "$0")/../tests/e2e/layout.sh"

seconds=${NET_CPU_SECONDS:-5}
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%.0f", n }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }

# measure PID: CPU and wake-ups of the process over the measurement; sets m_cpu (percent of
# a core) and m_wakes (a second).
measure() {
    local t0 c0 w0 t1 c1 w1
    t0=$(e2e_now_ms) c0=$(cpu_ns "$1") w0=$(wakeups "$1")
    sleep "$seconds"
    t1=$(e2e_now_ms) c1=$(cpu_ns "$1") w1=$(wakeups "$1")
    m_cpu=$(awk -v c=$((c1 - c0)) -v ms=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * c / 1e6 / ms }')
    m_wakes=$(awk -v w=$((w1 - w0)) -v ms=$((t1 - t0)) 'BEGIN { printf "%.0f", w / (ms / 1000) }')
}

stop_side() {
    e2e_stop_pid "$1"
    e2e_forget_pid "$1"
}

# to_player2 ID PID [guest]: from the intro to Player 2's setup screen, Player 1 on Computer,
# and Player 2 on Computer too unless a guest plays it.
to_player2() {
    game_pid=$2
    e2e_use_window "$1"
    to_player2_setup computer
    if [ -z "${3:-}" ]; then
        e2e_click $setup_computer
        e2e_wait_screen "Player 2 on Computer" 5 "${setup_computer_chosen[@]}"
    fi
}

e2e_start_x >/dev/null
e2e_start_wm >/dev/null

e2e_start_side "local game"
e2e_use_window "$side_id"
e2e_wait_screen "the local intro" 10 "${intro_screen[@]}"
measure "$side_pid"
local_intro_cpu=$m_cpu local_intro_wakes=$m_wakes
echo "local game, intro: $m_cpu % of a core, $m_wakes wake-ups a second"
to_player2 "$side_id" "$side_pid"
e2e_click $setup_next
e2e_wait_screen "the local play screen" 15 "${play_screen[@]}"
measure "$side_pid"
local_play_cpu=$m_cpu local_play_wakes=$m_wakes
echo "local game, play: $m_cpu % of a core, $m_wakes wake-ups a second"
stop_side "$side_pid"

e2e_start_side host --host
host_pid=$side_pid host_id=$side_id
e2e_use_window "$host_id"
e2e_wait_screen "the host's intro" 10 "${intro_screen[@]}"
measure "$host_pid"
host_intro_cpu=$m_cpu host_intro_wakes=$m_wakes
echo "hosting, intro: $m_cpu % of a core, $m_wakes wake-ups a second"
e2e_start_side guest --join 127.0.0.1
guest_pid=$side_pid guest_id=$side_id
# Side by side, so that neither hides the other's clicks.
xdotool windowmove --sync "$host_id" 10 420
xdotool windowmove --sync "$guest_id" 520 420
to_player2 "$host_id" "$host_pid" guest
game_pid=$guest_pid
e2e_use_window "$guest_id"
e2e_wait_screen "the guest's intro" 10 "${intro_screen[@]}"
e2e_click $intro_next
wait_player2_setup "none"
e2e_click $setup_next
game_pid=$host_pid
e2e_use_window "$host_id"
deadline=$(e2e_deadline 10)
until e2e_grab && e2e_pixels_match "$next_face not $grey"; do
    e2e_click $setup_next
    sleep 0.3
    e2e_passed "$deadline" && e2e_fail "the host's Next never took"
done
e2e_wait_screen "the host's play screen" 15 "${play_screen[@]}"
measure "$host_pid"
host_play_cpu=$m_cpu host_play_wakes=$m_wakes
echo "hosting, play: $m_cpu % of a core, $m_wakes wake-ups a second"
stop_side "$guest_pid"
stop_side "$host_pid"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "hosting / local: intro cpu $(ratio "$host_intro_cpu" "$local_intro_cpu")," \
    "wake-ups $(ratio "$host_intro_wakes" "$local_intro_wakes");" \
    "play cpu $(ratio "$host_play_cpu" "$local_play_cpu")," \
    "wake-ups $(ratio "$host_play_wakes" "$local_play_wakes")"
