# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Shared steps of the end-to-end tests: a private X server (and, where asked, a window
# manager and a sound server), the real game started from the repository root, pointer
# clicks and key presses as a player makes them, and screen grabs read back pixel by pixel.
# Every wait polls against a deadline; everything started here is ended by its pid on exit.
#
# Environment (set by CTest): TARNWICK_BIN, SCREENPROBE, TARNWICK_SOURCE_ROOT, E2E_ARTIFACTS,
# and E2E_SLOW, a factor for every deadline (the sanitizer build runs several times slower).

set -euo pipefail

: "${TARNWICK_BIN:?}" "${SCREENPROBE:?}" "${TARNWICK_SOURCE_ROOT:?}"
E2E_SLOW=${E2E_SLOW:-1}
E2E_ARTIFACTS=${E2E_ARTIFACTS:-/tmp}
e2e_name=${e2e_name:-e2e}
xclient_limit=$((10 * E2E_SLOW))
source "$(dirname "${BASH_SOURCE[0]}")/xclients.sh"

e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-$e2e_name.XXXXXX")
e2e_pids=() # started here, ended in reverse order
game_pid=""
e2e_shot_file="$e2e_work/screen.png"

# A clean home for every program we start: no user settings, no stale caches, no desktop.
export HOME="$e2e_work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$e2e_work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
# No sound server unless a test starts one; never let a client spawn one behind our back.
printf 'autospawn = no\n' >"$e2e_work/pulse-client.conf"
export PULSE_CLIENTCONFIG="$e2e_work/pulse-client.conf"
export PULSE_SERVER="unix:$e2e_work/no-sound-server"
export QT_QPA_PLATFORM=xcb

e2e_now_ms() {
    local t=${EPOCHREALTIME/./}
    echo $((t / 1000))
}
e2e_t0=$(e2e_now_ms)

e2e_log() {
    local ms=$(($(e2e_now_ms) - e2e_t0))
    printf '[%s +%d.%03ds] %s\n' "$e2e_name" $((ms / 1000)) $((ms % 1000)) "$*"
}

# e2e_deadline SECONDS: the moment, in ms, when a wait of SECONDS (scaled) gives up.
e2e_deadline() { echo $(($(e2e_now_ms) + $1 * 1000 * E2E_SLOW)); }

e2e_passed() { [ "$(e2e_now_ms)" -gt "$1" ]; }

e2e_alive() { # a pid that has exited but is not yet reaped counts as gone
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

e2e_stop_pid() {
    local pid=$1 deadline
    kill -TERM "$pid" 2>/dev/null || return 0
    deadline=$(($(e2e_now_ms) + 3000))
    while e2e_alive "$pid" && ! e2e_passed "$deadline"; do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_teardown() {
    local status=$? i
    trap - EXIT
    if [ "$status" -ne 0 ]; then
        mkdir -p "$E2E_ARTIFACTS"
        [ -n "${DISPLAY:-}" ] && bounded "$SCREENPROBE" grab "$e2e_shot_file" 2>/dev/null || true
        [ -f "$e2e_shot_file" ] && cp "$e2e_shot_file" "$E2E_ARTIFACTS/$e2e_name-failure.png"
        if [ -f "$e2e_work/game.log" ]; then
            cp "$e2e_work/game.log" "$E2E_ARTIFACTS/$e2e_name-game.log"
            e2e_log "game output:"
            tail -n 40 "$e2e_work/game.log" | sed 's/^/    /'
        fi
        e2e_log "FAILED; screen and game output kept in $E2E_ARTIFACTS/$e2e_name-*"
    fi
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        e2e_stop_pid "${e2e_pids[i]}"
    done
    rm -rf "$e2e_work"
    exit "$status"
}
trap e2e_teardown EXIT
trap 'exit 130' INT TERM

e2e_fail() {
    e2e_log "FAIL: $*"
    exit 1
}

# Starts Xvfb on a display number it picks itself, so tests can run side by side. It listens on
# the abstract socket alone: a server in another network namespace (the net tests') picks its
# number from its own abstract names, and would otherwise replace this one's socket file under
# /tmp/.X11-unix and delete it on its way out. No reset when the last client leaves: a
# connection made meanwhile is dropped, and a reset that finds its socket file gone leaves
# the server answering nobody.
e2e_start_x() {
    local fd_file="$e2e_work/display" deadline
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset \
        3>"$fd_file" >"$e2e_work/xvfb.log" 2>&1 &
    e2e_pids+=($!)
    deadline=$(e2e_deadline 15)
    while [ ! -s "$fd_file" ] || ! grep -q '^[0-9]' "$fd_file"; do
        e2e_alive "${e2e_pids[-1]}" || e2e_fail "Xvfb did not start: $(tail -n 5 "$e2e_work/xvfb.log")"
        e2e_passed "$deadline" && e2e_fail "Xvfb did not report its display in time"
        sleep 0.05
    done
    export DISPLAY=":$(head -n 1 "$fd_file" | tr -dc 0-9)"
    deadline=$(e2e_deadline 15)
    until xdpyinfo >/dev/null 2>&1; do
        e2e_passed "$deadline" && e2e_fail "display $DISPLAY does not answer"
        sleep 0.05
    done
    e2e_log "X server on $DISPLAY"
}

# A window manager, as a player's desktop has one. It is ready once it has announced itself
# on the root window.
e2e_start_wm() {
    local deadline
    openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
    e2e_pids+=($!)
    deadline=$(e2e_deadline 15)
    until [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id'* ]]; do
        e2e_alive "${e2e_pids[-1]}" || e2e_fail "openbox ended: $(tail -n 5 "$e2e_work/openbox.log")"
        e2e_passed "$deadline" && e2e_fail "openbox did not take the screen in time"
        sleep 0.05
    done
    e2e_log "openbox running"
}

# A PulseAudio server of our own with a null sink, so the game has a sound device to play to.
e2e_start_sound() {
    local dir="$e2e_work/pulse" deadline
    mkdir -p "$dir"
    PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" \
        pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --system=no \
        --use-pid-file=no --log-target=stderr \
        --load="module-null-sink sink_name=e2e" \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        >"$e2e_work/pulse.log" 2>&1 &
    e2e_pids+=($!)
    export PULSE_SERVER="unix:$dir/native"
    deadline=$(e2e_deadline 15)
    until bounded pactl info >/dev/null 2>&1; do
        e2e_alive "${e2e_pids[-1]}" || e2e_fail "pulseaudio ended: $(tail -n 5 "$e2e_work/pulse.log")"
        e2e_passed "$deadline" && e2e_fail "pulseaudio did not answer in time"
        sleep 0.1
    done
    e2e_log "sound server running"
}

# e2e_start_listening: records what the null sink plays, from now on, into e2e_heard.
e2e_start_listening() {
    e2e_heard="$e2e_work/heard.raw"
    parec --device=e2e.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        >"$e2e_heard" 2>"$e2e_work/parec.log" &
    e2e_pids+=($!)
}

# e2e_loudest: the largest sample recorded so far, 0 to 32768.
e2e_loudest() {
    od -An -v -t d2 -w2 "$e2e_heard" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

# e2e_wait_heard SECONDS WHAT: waits until a sound effect's level (a peak of 2000) has been
# recorded; WHAT says, on failure, what played no sound.
e2e_wait_heard() {
    local deadline
    deadline=$(e2e_deadline "$1")
    while [ "$(e2e_loudest)" -lt 2000 ]; do
        e2e_passed "$deadline" && e2e_fail "$2 played no sound"
        sleep 0.1
    done
}

# Starts the game the way the README does: from the repository root, where SND/ lies (or from
# the folder given in e2e_game_dir).
# A library named in e2e_game_preload is preloaded into the game alone (after the sanitizer's
# runtime, which must come first).
e2e_start_game() {
    # e2e_game_env: further NAME=VALUE words for the game's environment only.
    local preload=(env ${e2e_game_env:-})
    if [ -n "${e2e_game_preload:-}" ]; then
        local runtime
        runtime=$(ldd "$TARNWICK_BIN" | awk '/libasan/ { print $3 }')
        preload+=("LD_PRELOAD=${runtime:+$runtime }$e2e_game_preload")
    fi
    (cd "${e2e_game_dir:-$TARNWICK_SOURCE_ROOT}" && exec "${preload[@]}" "$TARNWICK_BIN") \
        >"$e2e_work/game.log" 2>&1 &
    game_pid=$!
    e2e_pids+=("$game_pid")
    e2e_log "tarnwick started (pid $game_pid)"
}

e2e_game_alive() { e2e_alive "$game_pid"; }

# e2e_start_side NAME ARGS...: one of several games at once (a host and its guest), from the
# repository root, with its arguments; waits for its main window (main_w x main_h, from
# layout.sh) and sets side_pid, side_id and game_pid. Every side writes to the one log that a
# failure prints.
e2e_start_side() {
    local name=$1
    shift
    echo "== $name: tarnwick $*" >>"$e2e_work/game.log"
    (cd "$TARNWICK_SOURCE_ROOT" && exec "$TARNWICK_BIN" "$@") >>"$e2e_work/game.log" 2>&1 &
    side_pid=$!
    e2e_pids+=("$side_pid")
    game_pid=$side_pid
    e2e_wait_game_window "$main_w" "$main_h" 20
    side_id=$win_id
    e2e_log "$name started (pid $side_pid, window $side_id)"
}

# e2e_find_windows NAME_REGEX: ids of the game's mapped windows with that name, one a line.
e2e_find_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# e2e_geometry WID: sets win_x, win_y, win_w, win_h (position on the screen, client size).
# xwininfo, not xdotool: under a reparenting window manager xdotool counts the frame twice.
e2e_geometry() {
    local out
    out=$(xwininfo -id "$1" 2>/dev/null) || return 1
    win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$out")
    win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$out")
    win_w=$(sed -n 's/^ *Width: *//p' <<<"$out")
    win_h=$(sed -n 's/^ *Height: *//p' <<<"$out")
    [ -n "$win_x" ] && [ -n "$win_y" ] && [ -n "$win_w" ] && [ -n "$win_h" ]
}

# e2e_wait_window NAME_REGEX W H SECONDS: waits until exactly one mapped window of that name
# and size exists; sets win_id and its geometry.
e2e_wait_window() {
    local name=$1 w=$2 h=$3 deadline id found
    deadline=$(e2e_deadline "$4")
    while :; do
        e2e_game_alive || e2e_fail "tarnwick ended while waiting for a window \"$name\""
        found=""
        for id in $(e2e_find_windows "$name"); do
            e2e_geometry "$id" || continue
            if [ "$win_w" -eq "$w" ] && [ "$win_h" -eq "$h" ]; then
                [ -n "$found" ] && e2e_fail "two ${w}x$h windows named \"$name\""
                found=$id
            fi
        done
        if [ -n "$found" ]; then
            win_id=$found
            e2e_geometry "$win_id"
            return 0
        fi
        e2e_passed "$deadline" && e2e_fail "no ${w}x$h window named \"$name\" in time"
        sleep 0.1
    done
}

# e2e_wait_no_window NAME_REGEX SECONDS [W H]: waits until no mapped window has that name
# (and, where given, that size).
e2e_wait_no_window() {
    local deadline id left
    deadline=$(e2e_deadline "$2")
    while :; do
        left=""
        for id in $(e2e_find_windows "$1"); do
            if [ $# -lt 4 ]; then
                left=$id
            else
                local win_x win_y win_w win_h
                e2e_geometry "$id" || continue
                [ "$win_w" -eq "$3" ] && [ "$win_h" -eq "$4" ] && left=$id
            fi
        done
        [ -z "$left" ] && return 0
        e2e_passed "$deadline" && e2e_fail "a window named \"$1\" is still shown"
        sleep 0.1
    done
}

# e2e_click X Y: a left click at a point of the window last found (window coordinates).
e2e_click() {
    # No --sync: it waits for a motion that never comes when the pointer is already there.
    xdotool mousemove $((win_x + $1)) $((win_y + $2)) click 1
}

e2e_grab() {
    bounded "$SCREENPROBE" grab "$e2e_shot_file" || e2e_fail "screen grab failed"
}

# e2e_pixel X Y: "R G B" at a window point of the last grab.
e2e_pixel() {
    "$SCREENPROBE" pixel "$e2e_shot_file" $((win_x + $1)) $((win_y + $2))
}

# e2e_region_hash X Y W H: a digest of a window region of the last grab.
e2e_region_hash() {
    "$SCREENPROBE" hash "$e2e_shot_file" $((win_x + $1)) $((win_y + $2)) "$3" "$4"
}

# e2e_pixels_match "X Y R G B" ...: true when every listed window point of the last grab
# has exactly that colour ("X Y not R G B": any other colour); the first mismatch is left
# in e2e_mismatch.
e2e_pixels_match() {
    local point x y r g b args=() got i=0
    for point in "$@"; do
        read -r x y _ <<<"$point"
        args+=($((win_x + x)) $((win_y + y)))
    done
    mapfile -t got < <("$SCREENPROBE" pixel "$e2e_shot_file" "${args[@]}")
    [ "${#got[@]}" -eq "$#" ] || e2e_fail "pixel read failed"
    local negate
    for point in "$@"; do
        negate=no
        [ "$point" != "${point/ not / }" ] && negate=yes
        read -r x y r g b <<<"${point/ not / }"
        if [ "$negate" = no ] && [ "${got[i]}" != "$r $g $b" ]; then
            e2e_mismatch="window pixel ($x,$y) is (${got[i]// /,}), expected ($r,$g,$b)"
            return 1
        fi
        if [ "$negate" = yes ] && [ "${got[i]}" = "$r $g $b" ]; then
            e2e_mismatch="window pixel ($x,$y) is still ($r,$g,$b)"
            return 1
        fi
        i=$((i + 1))
    done
}

# e2e_wait_screen DESCRIPTION SECONDS "X Y R G B" ...: grabs the screen until every listed
# window point shows its colour.
e2e_wait_screen() {
    local what=$1 deadline
    deadline=$(e2e_deadline "$2")
    shift 2
    while :; do
        e2e_game_alive || e2e_fail "tarnwick ended while waiting for $what"
        e2e_grab
        e2e_pixels_match "$@" && return 0
        e2e_passed "$deadline" && e2e_fail "$what not seen in time: $e2e_mismatch"
        sleep 0.1
    done
}

# e2e_wait_exit SECONDS: waits for the game to end; sets game_status.
e2e_wait_exit() {
    local deadline
    deadline=$(e2e_deadline "$1")
    while e2e_game_alive; do
        e2e_passed "$deadline" && e2e_fail "tarnwick is still running"
        sleep 0.05
    done
    game_status=0
    wait "$game_pid" || game_status=$?
    e2e_forget_pid "$game_pid"
}

# e2e_forget_pid PID: a process that has ended and been waited for; its pid may be reused, so
# teardown must not signal it any more.
e2e_forget_pid() {
    local i
    for i in "${!e2e_pids[@]}"; do
        [ "${e2e_pids[i]}" = "$1" ] && unset "e2e_pids[i]"
    done
    e2e_pids=("${e2e_pids[@]}")
}

# e2e_wait_game_window W H SECONDS: like e2e_wait_window, for a window of the game's process
# whatever its name.
e2e_wait_game_window() {
    local w=$1 h=$2 deadline id
    deadline=$(e2e_deadline "$3")
    while :; do
        e2e_game_alive || e2e_fail "tarnwick ended while waiting for a ${w}x$h window"
        for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
            e2e_geometry "$id" || continue
            if [ "$win_w" -eq "$w" ] && [ "$win_h" -eq "$h" ]; then
                win_id=$id
                return 0
            fi
        done
        e2e_passed "$deadline" && e2e_fail "no ${w}x$h window of the game in time"
        sleep 0.1
    done
}

# e2e_frame_extents WID: "left right top bottom" of the frame the window manager drew.
e2e_frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,
}

# e2e_centred W H: true when the window last found sits in the middle of the screen, give or
# take the rounding of half the spare room.
e2e_centred() {
    local sw sh
    read -r sw sh < <(xdotool getdisplaygeometry)
    [ $((2 * win_x)) -ge $((sw - $1 - 2)) ] && [ $((2 * win_x)) -le $((sw - $1 + 2)) ] &&
        [ $((2 * win_y)) -ge $((sh - $2 - 2)) ] && [ $((2 * win_y)) -le $((sh - $2 + 2)) ]
}

# e2e_hold_until_screen KEY DESCRIPTION SECONDS "X Y R G B" ...: holds KEY until the screen
# shows the listed colours. A fixed hold may pass unseen when the game is slow to take events.
e2e_hold_until_screen() {
    local key=$1 what=$2 deadline
    deadline=$(e2e_deadline "$3")
    shift 3
    xdotool keydown "$key"
    while :; do
        e2e_grab
        e2e_pixels_match "$@" && break
        if e2e_passed "$deadline"; then
            xdotool keyup "$key"
            e2e_fail "$what not seen while $key was held: $e2e_mismatch"
        fi
        sleep 0.05
    done
    xdotool keyup "$key"
}

# e2e_use_window WID: makes WID the window that clicks and pixel reads refer to.
e2e_use_window() {
    win_id=$1
    e2e_geometry "$win_id" || e2e_fail "window $win_id is gone"
}
