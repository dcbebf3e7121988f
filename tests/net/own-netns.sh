# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Sourced first by a test script that must run in a network namespace of its own: the script
# runs again inside a new one with only its loopback up, so nothing it starts can reach this
# machine's name server or any other machine, and a port it opens is open to nobody else.
# Where no namespace can be made (unshare --net needs root) the test is skipped (status 77).
if [ -z "${TARNWICK_IN_NETNS:-}" ]; then
    if ! unshare --net true 2>/dev/null; then
        echo "$(basename "$0"): cannot make a network namespace (unshare --net needs root); skipped"
        exit 77
    fi
    exec unshare --net env TARNWICK_IN_NETNS=1 bash "$0" "$@"
fi
ip link set lo up
