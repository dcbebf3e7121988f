#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Port forwarding through a home router: a router of the test's own (igd-fixture.py) in this
# namespace, the game's side in a second one behind it, joined by a veth pair and nothing
# else. A router that forwards, one that refuses, one behind a second router, one that keeps
# mappings only until they are removed, one that drops renewals, none at all; and the real
# game hosting behind the router, which must lease its mapping and leave none behind when it
# ends.
set -euo pipefail
: "${TST_PORTMAPPER:?}" "${TST_NETROUTE:?}" "${TARNWICK_BIN:?}"
here=$(dirname "$0")
source "$here/own-netns.sh"
source "$here/veth-peer.sh"

work=$(mktemp -d)
router=""
game=""
stop_router() {
    if [ -n "$router" ]; then
        kill -TERM "$router" 2>/dev/null || true
        wait "$router" 2>/dev/null || true
        router=""
    fi
}
cleanup() {
    [ -n "$game" ] && { kill -KILL "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }
    stop_router
    veth_teardown
    rm -rf "$work"
}
trap cleanup EXIT
veth_setup
export IGD_LOG="$work/router.log"
failures=0

# start_router ARGS...: a fresh router and log; waits until it listens.
start_router() {
    stop_router
    : >"$IGD_LOG"
    python3 "$here/igd-fixture.py" --address "$veth_here" --log "$IGD_LOG" --lifetime 100 \
        --external 100.128.0.7 "$@" &
    router=$!
    for _ in $(seq 1 100); do
        grep -q '^ready$' "$IGD_LOG" && return 0
        sleep 0.05
    done
    echo "FAIL the router never listened"
    exit 1
}

run_case() { # run_case KIND
    if "${in_peer[@]}" timeout 60 "$TST_PORTMAPPER" "$1" >"$work/out" 2>&1; then
        echo "ok   port mapper, router $1"
    else
        echo "FAIL port mapper, router $1"
        sed 's/^/    /' "$work/out" "$IGD_LOG"
        failures=$((failures + 1))
    fi
}

start_router
run_case mapped
# The hosting window: its caption, and its close.
start_router
if "${in_peer[@]}" env QT_QPA_PLATFORM=offscreen timeout 60 "$TST_NETROUTE" >"$work/out" 2>&1; then
    echo "ok   the hosting window names the internet address and closes the mapping"
else
    echo "FAIL the hosting window behind the router"
    sed 's/^/    /' "$work/out" "$IGD_LOG"
    failures=$((failures + 1))
fi
start_router --refuse 718
run_case refused
start_router --external 10.0.0.1
run_case inner
start_router --permanent-only
run_case permanent
start_router --drop-renewals
run_case dropping
stop_router
run_case none

# The real game hosting behind the router: the mapping is asked for, and removed when the
# game is ended as a terminal ends it (SIGINT, SIGTERM).
for signal in INT TERM; do
    start_router
    "${in_peer[@]}" env QT_QPA_PLATFORM=offscreen "$TARNWICK_BIN" --host >"$work/game.log" 2>&1 &
    game=$!
    for _ in $(seq 1 200); do
        grep -q '^AddPortMapping 47474/UDP' "$IGD_LOG" && break
        sleep 0.05
    done
    kill -"$signal" "$game"
    status=0
    timeout 20 tail --pid="$game" -f /dev/null || { status=$?; kill -KILL "$game" || true; }
    wait "$game" 2>/dev/null || true
    game=""
    if grep -q '^AddPortMapping 47474/UDP to 10.77.0.2:47474 lease 3600 ' "$IGD_LOG" \
        && grep -q '^DeletePortMapping 47474/UDP held none' "$IGD_LOG" && [ "$status" -eq 0 ]; then
        echo "ok   the hosting game mapped its port and removed it on SIG$signal"
    else
        echo "FAIL the hosting game's mapping on SIG$signal"
        sed 's/^/    router: /' "$IGD_LOG"
        sed 's/^/    game: /' "$work/game.log"
        failures=$((failures + 1))
    fi
done

# host_for_a_while ARGS...: the game hosting with ARGS, until the router's search has ended
# (or would have); then it is ended, its status and output kept.
host_for_a_while() {
    "${in_peer[@]}" env QT_QPA_PLATFORM=offscreen "$TARNWICK_BIN" --host "$@" >"$work/game.log" 2>&1 &
    game=$!
    # The game must outlive the router's search (a second for each kind of device it asks
    # for) and still be hosting; a search starts at once, and a refusal is said at its end.
    for _ in $(seq 1 150); do
        grep -q '^tarnwick: the router' "$work/game.log" && break
        sleep 0.1
    done
    alive=no
    kill -0 "$game" 2>/dev/null && alive=yes
    "${in_peer[@]}" grep -q ':B972 ' /proc/net/udp && bound=yes || bound=no
    kill -TERM "$game" 2>/dev/null || true
    status=0
    timeout 20 tail --pid="$game" -f /dev/null || { status=$?; kill -KILL "$game" || true; }
    wait "$game" 2>/dev/null || true
    game=""
}

# No router at all: one line on stderr, and hosting goes on.
stop_router
host_for_a_while
if [ "$alive$bound$status" = yesyes0 ] && [ "$(grep -c '^tarnwick: the router forwards no port' "$work/game.log")" -eq 1 ]; then
    echo "ok   without a router the game says so once and goes on hosting"
else
    echo "FAIL without a router: alive $alive, bound $bound, status $status"
    sed 's/^/    game: /' "$work/game.log"
    failures=$((failures + 1))
fi

# Hosting where there is no network at all (this namespace has no route to the search's
# group): the same one line, and no other word of the search.
"$TARNWICK_BIN" --host 47475 >"$work/alone.log" 2>&1 &
alone=$!
for _ in $(seq 1 100); do
    grep -q '^tarnwick: the router' "$work/alone.log" && break
    sleep 0.1
done
kill -TERM "$alone" 2>/dev/null || true
wait "$alone" 2>/dev/null || true
if [ "$(grep -v -e '^QStandardPaths' -e 'does not support' "$work/alone.log" | wc -l)" -eq 1 ] &&
    grep -q '^tarnwick: the router forwards no port (no network here' "$work/alone.log"; then
    echo "ok   without any network the game says so in one line"
else
    echo "FAIL without any network"
    sed 's/^/    game: /' "$work/alone.log"
    failures=$((failures + 1))
fi

# --no-upnp: the router is never asked, and nothing is said of it.
start_router
host_for_a_while --no-upnp
if [ "$alive$bound$status" = yesyes0 ] && ! grep -q '^search' "$IGD_LOG" && ! grep -q router "$work/game.log"; then
    echo "ok   --no-upnp asks no router"
else
    echo "FAIL --no-upnp: alive $alive, bound $bound, status $status"
    sed 's/^/    router: /' "$IGD_LOG"
    sed 's/^/    game: /' "$work/game.log"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
