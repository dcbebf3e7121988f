# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# bench_netcpu: a hosting game's CPU and wake-ups on the intro and in play beside the local
# game's; a script that drives the real games, run like the other benchmarks.
tarnwick_bench_script(bench_netcpu net-cpu.sh)
