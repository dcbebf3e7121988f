#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Fuzzes the uninstaller's trailer and record readers with libFuzzer (clang), about a minute
# in all. Fails on a crash, a sanitizer report or a broken property; the finding is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds_each=${TARNWICK_FUZZ_SECONDS:-25}
out="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S tests/uninstall/fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" >/dev/null
mkdir -p "$out/findings"
status=0
for target in fuzz_trailer fuzz_record; do
    corpus=$(mktemp -d)
    # A few well-formed starts: a record, and 80 bytes of a blank trailer.
    printf 'File: a b \r\nDir:  sub\r\nfile: x\r\nDir: y\nFile: ' >"$corpus/record"
    head -c 80 /dev/zero | tr '\0' '\032' >"$corpus/trailer"
    if "$out/$target" -max_total_time="$seconds_each" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/findings/$target-" "$corpus" >"$out/$target.log" 2>&1; then
        echo "fuzz $target: $(grep -Eo '#[0-9]+' "$out/$target.log" | tail -n 1 | tr -d '#') runs, no crash"
    else
        echo "fuzz $target: FAILED (see $out/$target.log)"
        tail -n 30 "$out/$target.log"
        status=1
    fi
    rm -rf "$corpus"
done
exit "$status"
