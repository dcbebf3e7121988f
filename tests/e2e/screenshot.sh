#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The screenshot tool makes the game's picture from the real program: a PNG of the main
# window's size that shows the play screen (both health bars in the highlight colour).
#   screenshot.sh BUILD
set -euo pipefail
build=${1:?build folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$(dirname "$0")/../../tools/screenshot.sh" "$build" "$work/play.png" >"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }
read -r w h < <(od -An -tu1 -j16 -N8 "$work/play.png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
[ "$w $h" = "491 311" ] || { echo "FAIL the picture is ${w}x$h, not the window's 491x311"; exit 1; }
source "$(dirname "$0")/layout.sh"
mapfile -t got < <("$build/tests/e2e/screenprobe" pixel "$work/play.png" $p1_bar $p2_bar)
[ "${got[*]}" = "$highlight $highlight" ] ||
    { echo "FAIL the picture does not show the play screen's bars: ${got[*]}"; exit 1; }
echo "ok   the tool made a ${w}x$h picture of a match"
