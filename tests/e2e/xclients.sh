# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts: the X clients they call, each ended after a bound. An X
# server that takes a connection and never answers it leaves a client waiting for ever; the
# wait around the call then fails in its time instead of the whole test hanging.
# xclient_limit: seconds a single call may take (set it before sourcing; default 10).
xclient_limit=${xclient_limit:-10}

# bounded COMMAND...: runs COMMAND, ended (and status 124) once it has taken xclient_limit s.
bounded() {
    local status=0
    timeout -k 2 "$xclient_limit" "$@" || status=$?
    [ "$status" -ne 124 ] || echo "$1 had no answer in $xclient_limit s: $*" >&2
    return "$status"
}

# The commands of these names, bounded wherever a script calls them.
xdotool() { bounded xdotool "$@"; }
xprop() { bounded xprop "$@"; }
xwininfo() { bounded xwininfo "$@"; }
xdpyinfo() { bounded xdpyinfo "$@"; }
