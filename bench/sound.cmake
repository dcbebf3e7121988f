# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_soundcpu: the game's CPU, threads and wake-ups in computer-against-computer matches
# with a sound server, with the sounds off and without a server; a script that drives the real
# game, run like the other benchmarks.
tarnwick_bench_script(bench_soundcpu sound-cpu.sh)
