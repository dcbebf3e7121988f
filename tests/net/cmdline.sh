#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The real binary's command line: help, bad arguments, a port in use and a name that does not
# resolve each end with a message and their status, before any window. The whole script runs
# in a network namespace of its own, with only its loopback up: nothing here can reach this
# machine's name server or any other machine, and the host's port is open to nobody else.
set -euo pipefail
: "${TARNWICK_BIN:?}"

source "$(dirname "$0")/own-netns.sh"

work=$(mktemp -d)
holder=""
cleanup() {
    if [ -n "$holder" ]; then
        kill -TERM "$holder" 2>/dev/null || true
        wait "$holder" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# No display: a program that tried to open a window would end with Qt's own complaint.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
failures=0

# matches FILE PATTERN: the file holds a line matching PATTERN, or is empty for "-".
matches() {
    if [ "$2" = - ]; then [ ! -s "$1" ]; else grep -Eq -- "$2" "$1"; fi
}

# expect NAME STATUS STDOUT_PATTERN STDERR_PATTERN ARGS...
expect() {
    local name=$1 status=$2 out=$3 err=$4 got=0
    shift 4
    timeout 20 "$TARNWICK_BIN" "$@" >"$work/out" 2>"$work/err" || got=$?
    if [ "$got" -ne "$status" ] || ! matches "$work/out" "$out" || ! matches "$work/err" "$err"; then
        echo "FAIL $name: status $got (wanted $status)"
        sed 's/^/    out: /' "$work/out"
        sed 's/^/    err: /' "$work/err"
        failures=$((failures + 1))
    else
        echo "ok   $name: status $got, $(head -n 1 "$work/err" "$work/out" | grep -v '^==>' | grep . | head -n 1)"
    fi
}

expect help 0 '--join \[HOST\[:PORT\]\]' - --help
expect version 0 '^Tarnwick 1\.0\.0$' - --version
expect version_among_toolkit_options 0 '^Tarnwick 1\.0\.0$' - -style fusion --version
expect unknown_argument 2 - '^tarnwick: unknown argument "--serve" \(see --help\)$' --serve
expect bad_port 2 - '^tarnwick: --host 70000: "70000" is not a port \(1 to 65535\)$' --host 70000
expect join_empty_host 2 - '^tarnwick: --join needs the host to join' --join ''
expect no_upnp_alone 2 - '^tarnwick: --no-upnp goes with --host$' --no-upnp
# Without a host the join window opens, and so needs a display.
expect join_window_without_display 1 - 'display' --join
expect name_does_not_resolve 1 - \
    '^tarnwick: cannot join "no-such-host.invalid": the name does not resolve' \
    --join no-such-host.invalid:5000
expect ipv6_refused 1 - 'IPv4 only' --join '[::1]'
# What is printed before any window speaks the player's language; C keeps the English.
LANGUAGE=de LANG=de_DE.UTF-8 expect help_in_german 0 \
    '^Aufruf: tarnwick \[--host \[PORT\] \[--no-upnp\] \| --join \[HOST\[:PORT\]\]\]' - --help
LANGUAGE=de LANG=de_DE.UTF-8 expect unknown_argument_in_german 2 - \
    '^tarnwick: unbekanntes Argument „--serve“ \(siehe --help\)$' --serve
LANGUAGE=de LANG=de_DE.UTF-8 expect no_display_in_german 1 - \
    '^tarnwick: kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt$' --join
LANGUAGE=de LANG=de_DE.UTF-8 expect name_does_not_resolve_in_german 1 - \
    '^tarnwick: kann „no-such-host.invalid“ nicht beitreten: der Name ergibt keine IPv4-Adresse$' \
    --join no-such-host.invalid:5000
LANGUAGE=de LC_ALL=C expect help_under_c 0 '^Usage: tarnwick \[--host' - --help
LANGUAGE=de LC_ALL=C expect unknown_argument_under_c 2 - \
    '^tarnwick: unknown argument "--serve" \(see --help\)$' --serve

# A first game hosting on the default port, then a second one asking for the same port. The
# first is told its platform and style on the command line, as Qt's own options: with no
# display, it keeps running only if Qt got them.
"$TARNWICK_BIN" -platform offscreen --host -style fusion >"$work/holder.log" 2>&1 &
holder=$!
for _ in $(seq 1 100); do
    grep -q ':B972 ' /proc/net/udp 2>/dev/null && break # 47474 in hex
    sleep 0.05
done
grep -q ':B972 ' /proc/net/udp || { echo "FAIL the first host never bound its port"; exit 1; }
expect port_in_use 1 - \
    '^tarnwick: cannot host on UDP port 47474: the port is in use' --host
expect port_in_use_given 1 - \
    '^tarnwick: cannot host on UDP port 47474: the port is in use' --host 47474
if kill -0 "$holder" 2>/dev/null; then
    echo "ok   toolkit_options: the host started with -platform offscreen -style fusion runs"
else
    echo "FAIL toolkit_options: the host with -platform offscreen ended"
    sed 's/^/    log: /' "$work/holder.log"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
