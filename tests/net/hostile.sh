#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs the hostile peers' test in a network namespace of its own: its floods reach nothing
# but that namespace's loopback. Environment: TST_HOSTILE, HOSTILE_PEER (set by CTest).
set -euo pipefail
source "$(dirname "$0")/own-netns.sh"
# Under AddressSanitizer freed blocks are held back for a while; they would count as growth of
# the test's memory.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=1"
fi
exec "$TST_HOSTILE"
