#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs the hostile peers' test in a network namespace of its own: its floods reach nothing
# but that namespace's loopback. Environment: TST_HOSTILE, HOSTILE_PEER (set by CTest).
set -euo pipefail
source "$(dirname "$0")/own-netns.sh"
exec "$TST_HOSTILE"
