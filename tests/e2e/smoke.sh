#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The game's window as it first appears: its title, size, icon, its place in the middle of the
# screen and its drawn border, read from a grab of the real X screen.
#   smoke.sh bare      no window manager
#   smoke.sh openbox   under a window manager, which must add no frame of its own
#   smoke.sh hidpi     at a device pixel ratio of 2: twice the size, every pixel a crisp 2x2
e2e_name=${e2e_name:-smoke_$1}
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

mode=${1:?bare, openbox or hidpi}
scale=1
if [ "$mode" = hidpi ]; then
    scale=2
    export QT_SCALE_FACTOR=$scale
fi
width=$((main_w * scale)) height=$((main_h * scale))

e2e_start_x
[ "$mode" = openbox ] && e2e_start_wm
e2e_start_game
e2e_wait_window '^Tarnwick$' "$width" "$height" 20
e2e_log "main window $win_id at $win_x,$win_y"

e2e_centred "$width" "$height" || e2e_fail "main window not centred: it is at $win_x,$win_y"
[[ "$(xprop -id "$win_id" _NET_WM_ICON)" == *'Icon (32 x 32)'* ]] ||
    e2e_fail "the main window has no 32x32 icon"

if [ "$mode" = openbox ]; then
    extents=$(e2e_frame_extents "$win_id")
    [ "$extents" = "0 0 0 0" ] || e2e_fail "the window manager framed the window: ${extents:-no frame extents}"
fi

# The border's bands from the outside in, two pixels each.
bands=(255 204 153 102 51)
band() { local v=${bands[$1 / 2]}; echo "$v $v $v"; }

logical=()
# The screens cover columns 8-480 and rows 8-300: the left and top edges show 8 pixels of
# their bands, the right and bottom edges all 10.
for ((i = 0; i < 8; i++)); do
    logical+=("$i 100 $(band $i)" "100 $i $(band $i)" "245 $i $(band $i)")
done
for ((i = 0; i < 10; i++)); do
    logical+=("$((main_w - 1 - i)) 100 $(band $i)" "$((main_w - 1 - i)) 200 $(band $i)")
    logical+=("100 $((main_h - 1 - i)) $(band $i)" "400 $((main_h - 1 - i)) $(band $i)")
done
# Corner squares are drawn last and replace what the crossing edge runs left there: their
# outer sides are white all along, also where a crossing tile would have cut the band out.
white="255 255 255"
for p in "0 0" "1 5" "5 1" "0 12" "12 0" \
    "490 0" "489 5" "485 1" "490 12" "478 0" \
    "0 310" "1 305" "5 309" "0 298" "12 310" \
    "490 310" "489 305" "485 309" "490 298" "478 310"; do
    logical+=("$p $white")
done
# The inner two columns and rows of the left and top bands lie under the intro's black frame.
logical+=("8 100 0 0 0" "9 100 0 0 0" "100 8 0 0 0" "100 9 0 0 0" "480 100 0 0 0")

# Each window pixel covers scale x scale screen pixels; both its first and its last must show
# the colour exactly, or the drawing was smoothed when it was scaled.
expect=()
for point in "${logical[@]}"; do
    read -r x y rgb <<<"$point"
    expect+=("$((x * scale)) $((y * scale)) $rgb")
    [ "$scale" -gt 1 ] && expect+=("$((x * scale + scale - 1)) $((y * scale + scale - 1)) $rgb")
done

e2e_wait_screen "the drawn border" 10 "${expect[@]}"
e2e_log "border: ${#expect[@]} pixels as drawn"
