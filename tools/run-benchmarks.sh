#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Prints the benchmark figures of a build; nothing here passes or fails on a speed.
set -uo pipefail
dir=${1:-build}
for b in "$dir"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2 --benchmark_color=false || echo "(benchmark $(basename "$b") failed)"
done
exit 0
