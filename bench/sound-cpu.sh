#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# What sound costs: the game's own CPU time over computer-against-computer matches, from the
# first play frame to the game-over screen, first with no sound server, then with a PulseAudio
# server playing to a null sink. Prints each match and, last,
# "sound cpu N %, silent cpu N %, ratio R". Nothing passes or fails on the figures.
# Environment: TARNWICK_BIN, SCREENPROBE, TARNWICK_SOURCE_ROOT (the build's wrapper sets them).
source "$(dirname "$0")/../tests/e2e/harness.sh"
source "$(dirname "$0")/../tests/e2e/layout.sh"

rounds=${SOUND_CPU_ROUNDS:-3}
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { # user + system time of a process, in clock ticks
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# one_match: plays one computer-against-computer match; sets match_cpu (percent of a core)
# and match_secs.
one_match() {
    open_game_at_intro
    e2e_click $intro_next
    e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
    e2e_click $setup_computer
    e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
    e2e_click $setup_next
    e2e_wait_screen "Player 2's setup" 10 "${setup_human_chosen[@]}"
    e2e_click $setup_computer
    e2e_wait_screen "Player 2 on Computer" 5 "${setup_computer_chosen[@]}"
    e2e_click $setup_next
    e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
    local t0 c0 t1 c1
    t0=$(e2e_now_ms) c0=$(cpu_ticks "$game_pid")
    e2e_use_window "$main_id"
    e2e_wait_screen "the game-over screen" 120 "${over_screen[@]}"
    t1=$(e2e_now_ms) c1=$(cpu_ticks "$game_pid")
    e2e_stop_pid "$game_pid"
    e2e_forget_pid "$game_pid"
    match_cpu=$(awk -v c=$((c1 - c0)) -v hz="$ticks_per_second" -v ms=$((t1 - t0)) \
        'BEGIN { printf "%.2f", 100 * c / hz / (ms / 1000) }')
    match_secs=$(awk -v ms=$((t1 - t0)) 'BEGIN { printf "%.1f", ms / 1000 }')
}

# series LABEL: plays the rounds; sets series_cpu, their mean CPU percent.
series() {
    local sum=0 r
    for ((r = 1; r <= rounds; r++)); do
        one_match >/dev/null
        echo "$1 match $r: $match_cpu % of a core over $match_secs s"
        sum=$(awk -v a="$sum" -v b="$match_cpu" 'BEGIN { print a + b }')
    done
    series_cpu=$(awk -v s="$sum" -v n="$rounds" 'BEGIN { printf "%.2f", s / n }')
}

e2e_start_x >/dev/null
series "no sound server:"
silent=$series_cpu
e2e_start_sound >/dev/null
series "sound server:"
sound=$series_cpu
awk -v a="$sound" -v b="$silent" \
    'BEGIN { printf "sound cpu %.2f %%, silent cpu %.2f %%, ratio %.2f\n", a, b, (b > 0 ? a / b : 0) }'
