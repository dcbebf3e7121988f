#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# What sound costs: the game's own CPU time over computer-against-computer matches, from the
# first play frame to the game-over screen, in three kinds of match played in turn, round by
# round: with a PulseAudio server playing to a null sink; with that server but the sounds off
# (started from a folder with an empty SND/: without one, the game finds its own); and with
# the sounds but no server. Each match also
# gives the game's threads in play (the most seen at the match's start and end) and its
# wake-ups a second (context switches of all its threads). Prints each match and, last,
# the most threads and the mean wake-ups of each kind, "sound cpu N %, sounds off cpu N %,
# ratio R" and "no server cpu N %, sounds off cpu N %, ratio R". Nothing passes or fails on the figures.
# Environment: TARNWICK_BIN, SCREENPROBE, TARNWICK_SOURCE_ROOT (the build's wrapper sets them),
# SOUND_CPU_ROUNDS (6).
source "$(dirname "$0")/../tests/e2e/harness.sh"
source "$(dirname "$0")/../tests/e2e/layout.sh"

rounds=${SOUND_CPU_ROUNDS:-6}

cpu_ns() { # time on a CPU of all a process's threads so far, in ns (clock ticks are too coarse)
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'
}

switches() { # context switches of all a process's threads so far
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'
}

threads() { # a process's threads now
    local tasks=(/proc/"$1"/task/*)
    echo "${#tasks[@]}"
}

# one_match: plays one computer-against-computer match; sets match_cpu (percent of a core),
# match_secs, match_wakeups (a second) and match_threads.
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
    local t0 c0 s0 n0 t1 c1 s1 n1
    t0=$(e2e_now_ms) c0=$(cpu_ns "$game_pid") s0=$(switches "$game_pid")
    n0=$(threads "$game_pid")
    e2e_use_window "$main_id"
    e2e_wait_screen "the game-over screen" 120 "${over_screen[@]}"
    t1=$(e2e_now_ms) c1=$(cpu_ns "$game_pid") s1=$(switches "$game_pid")
    n1=$(threads "$game_pid")
    e2e_stop_pid "$game_pid"
    e2e_forget_pid "$game_pid"
    match_cpu=$(awk -v ns=$((c1 - c0)) -v ms=$((t1 - t0)) 'BEGIN { printf "%.2f", 100 * ns / 1e6 / ms }')
    match_secs=$(awk -v ms=$((t1 - t0)) 'BEGIN { printf "%.1f", ms / 1000 }')
    match_wakeups=$(awk -v s=$((s1 - s0)) -v ms=$((t1 - t0)) 'BEGIN { printf "%.0f", s / (ms / 1000) }')
    match_threads=$((n0 > n1 ? n0 : n1))
}

e2e_start_x >/dev/null
e2e_start_sound >/dev/null
no_server="PULSE_SERVER=unix:$e2e_work/no-sound-server"
sounds_off="$e2e_work/sounds-off" # an empty SND/ is no sound files, and no looking elsewhere
mkdir -p "$sounds_off/SND"

kinds=(sound off none)
declare -A label=([sound]="sound server:" [off]="sounds off:" [none]="no sound server:")
declare -A game_env=([sound]="" [off]="" [none]="$no_server")
declare -A game_dir=([sound]="" [off]="$sounds_off" [none]="")
declare -A cpu_sum=() wakeup_sum=() threads_max=()
for kind in "${kinds[@]}"; do cpu_sum[$kind]=0 wakeup_sum[$kind]=0 threads_max[$kind]=0; done

for ((r = 1; r <= rounds; r++)); do
    for kind in "${kinds[@]}"; do
        e2e_game_env=${game_env[$kind]} e2e_game_dir=${game_dir[$kind]} one_match >/dev/null
        echo "${label[$kind]} match $r: $match_cpu % of a core over $match_secs s," \
            "$match_threads threads, $match_wakeups wake-ups a second"
        cpu_sum[$kind]=$(awk -v a="${cpu_sum[$kind]}" -v b="$match_cpu" 'BEGIN { print a + b }')
        wakeup_sum[$kind]=$((wakeup_sum[$kind] + match_wakeups))
        ((match_threads > threads_max[$kind])) && threads_max[$kind]=$match_threads
    done
done

mean() { awk -v s="${cpu_sum[$1]}" -v n="$rounds" 'BEGIN { printf "%.2f", s / n }'; }
sound=$(mean sound) off=$(mean off) none=$(mean none)
echo "threads in play: ${threads_max[sound]} with a sound server, ${threads_max[none]} without," \
    "${threads_max[off]} with the sounds off"
echo "wake-ups a second in play: $((wakeup_sum[sound] / rounds)) with a sound server," \
    "$((wakeup_sum[none] / rounds)) without, $((wakeup_sum[off] / rounds)) with the sounds off"
awk -v a="$sound" -v b="$off" \
    'BEGIN { printf "sound cpu %.2f %%, sounds off cpu %.2f %%, ratio %.2f\n", a, b, (b > 0 ? a / b : 0) }'
awk -v a="$none" -v b="$off" \
    'BEGIN { printf "no server cpu %.2f %%, sounds off cpu %.2f %%, ratio %.2f\n", a, b, (b > 0 ? a / b : 0) }'
