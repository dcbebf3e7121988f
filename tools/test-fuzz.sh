#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Fuzzes the uninstaller's trailer and record readers and the network decoder with libFuzzer
# (clang), about two minutes in all. Fails on a crash, a sanitizer report or a broken
# property; the finding is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds_each=${TARNWICK_FUZZ_SECONDS:-25}
out="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S tests/uninstall/fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" >/dev/null
mkdir -p "$out/findings"
status=0

# run_fuzz BINARY SECONDS CORPUS: one fuzzer, its log beside the binary; the corpus goes after.
run_fuzz() {
    local binary=$1 seconds=$2 corpus=$3 name
    name=$(basename "$binary")
    if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/findings/$name-" "$corpus" >"$binary.log" 2>&1; then
        echo "fuzz $name: $(grep -Eo '#[0-9]+' "$binary.log" | tail -n 1 | tr -d '#') runs, no crash"
    else
        echo "fuzz $name: FAILED (see $binary.log)"
        tail -n 30 "$binary.log"
        status=1
    fi
    rm -rf "$corpus"
}

for target in fuzz_trailer fuzz_record; do
    corpus=$(mktemp -d)
    # A few well-formed starts: a record, and 80 bytes of a blank trailer.
    printf 'File: a b \r\nDir:  sub\r\nfile: x\r\nDir: y\nFile: ' >"$corpus/record"
    head -c 80 /dev/zero | tr '\0' '\032' >"$corpus/trailer"
    run_fuzz "$out/$target" "$seconds_each" "$corpus"
done

# The network decoder, a build of its own.
net_seconds=${TARNWICK_FUZZ_NET_SECONDS:-30}
net_out="$root/build-fuzz-net"
CC=clang CXX=clang++ cmake -S tests/net/fuzz -B "$net_out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$net_out" >/dev/null
corpus=$(mktemp -d)
# Starts of every kind: a join, a ready guest's name (and one with a direction override), a
# screen change, a state with a shot each, keys, a control.
printf '\001\002\000' >"$corpus/join"
printf '\011\003B\000o\000b\000' >"$corpus/ready"
printf '\011\002a\000\056\040' >"$corpus/ready-override"
printf '\004\002\001A\000\001\033\000\320\007\320\007' >"$corpus/screen"
printf '\006\001\000\000\000\001\000\000\000\010\000\005\000\006\000\305\000\320\007\320\007\001\001\020\000\050\000\001\010\000\100\000' >"$corpus/state"
printf '\007\002\000\000\000\002\001\020' >"$corpus/keys"
printf '\005\002' >"$corpus/control"
run_fuzz "$net_out/fuzz_decode" "$net_seconds" "$corpus"
# The discovery datagrams: a query and an answer with a name.
corpus=$(mktemp -d)
printf 'Tarnwick\001\001\000' >"$corpus/query"
printf 'Tarnwick\002\001\000\162\271\003b\000o\000x\000' >"$corpus/answer"
run_fuzz "$net_out/fuzz_discovery" "$net_seconds" "$corpus"
exit "$status"
