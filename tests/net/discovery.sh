#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Finding a game on the local network, between two real processes: the game hosting in this
# namespace at 10.77.0.1, the join window's test in a second one at 10.77.0.2, joined by a
# veth pair and to nothing else, so every broadcast stays on the pair.
set -euo pipefail
: "${TST_JOINWINDOW:?}" "${TARNWICK_BIN:?}"
here=$(dirname "$0")
source "$here/own-netns.sh"
source "$here/veth-peer.sh"

work=$(mktemp -d)
host=""
cleanup() {
    if [ -n "$host" ]; then
        kill -TERM "$host" 2>/dev/null || true
        timeout 10 tail --pid="$host" -f /dev/null || kill -KILL "$host" 2>/dev/null || true
        wait "$host" 2>/dev/null || true
    fi
    veth_teardown
    rm -rf "$work"
}
trap cleanup EXIT
veth_setup
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$TARNWICK_BIN" --host --no-upnp >"$work/host.log" 2>&1 &
host=$!
for _ in $(seq 1 100); do
    grep -q ':B972 ' /proc/net/udp && break # 47474 in hex
    sleep 0.05
done
grep -q ':B972 ' /proc/net/udp || { echo "FAIL the host never bound its port"; exit 1; }

status=0
"${in_peer[@]}" timeout 120 "$TST_JOINWINDOW" || status=$?
if [ "$status" -ne 0 ]; then
    sed 's/^/    host: /' "$work/host.log"
fi
exit "$status"
