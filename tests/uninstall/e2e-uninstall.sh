#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs the real uninstaller under its own Xvfb, driven by xdotool:
#   e2e-uninstall.sh UNINSTALL STAMP
# UNINSTALL is the built binary, STAMP the tests' trailer stamper. Every wait is bounded and
# every process started here is ended on the way out.
set -euo pipefail
uninstall_bin=$1
stamp=$2
work=$(mktemp -d)
started=()
cleanup() {
    local p
    for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for SECONDS COMMAND...: retries COMMAND every 0.1 s until it succeeds or time runs out.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

running() { kill -0 "$1" 2>/dev/null; }
ended() { ! kill -0 "$1" 2>/dev/null; }
window_of() { xdotool search --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1")" ]; }
# Everything below a folder, one relative path a line, sorted.
listing() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort); }

# Places in the window's client area: the centres of " Yes" and "No"/"Finish".
yes_x=196
no_x=292
buttons_y=152

# An install tree: the game's folder with the uninstaller, its record in info/, and an
# absolute entry outside; everything not listed must survive.
make_tree() { # make_tree ROOT
    local root=$1
    mkdir -p "$root/game/SND" "$root/game/info" "$root/game/saves" "$root/share"
    cp "$uninstall_bin" "$root/game/uninstall"
    for f in tarnwick SND/Shot.wav SND/Hit.wav "my notes.txt" keep.txt saves/slot1; do
        echo "$f" >"$root/game/$f"
    done
    echo desktop >"$root/share/tarnwick.desktop"
    echo other >"$root/share/other.desktop"
    printf 'File: tarnwick\r\nFile: SND/Shot.wav\r\nFile: SND/Hit.wav\r\nDir:  SND\r\n' \
        >"$root/game/info/Install_Info.txt"
    printf 'File: my notes.txt\r\nFile: %s/share/tarnwick.desktop\r\nfile: keep.txt\r\n' \
        "$root" >>"$root/game/info/Install_Info.txt"
    # A folder entry naming a file: its wait runs to the limit and the run goes on.
    printf 'Dir: saves\r\nDir:  keep.txt\r\nFile: missing.txt' >>"$root/game/info/Install_Info.txt"
}

start_uninstaller() { # start_uninstaller ROOT [WORKING_DIR]; sets pid
    (cd "${2:-$1/game}" && exec "$1/game/uninstall") 2>"$1.stderr" &
    pid=$!
    started+=("$pid")
}

# dismiss: presses Return in the error box $box until $pid has ended.
dismiss() {
    running "$pid" || return 0
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$box" 20 20 key Return 2>/dev/null || true
    sleep 0.3
    ended "$pid"
}

reap() { # reap PID: waits (bounded) for it to end and sets status to its exit status
    wait_for 20 ended "$1" || fail "the uninstaller did not end"
    status=0
    wait "$1" || status=$?
}

echo "== confirm, remove, finish"
root="$work/full"
make_tree "$root"
"$stamp" "$root/game/uninstall" "Tarnwick" "info"
start_uninstaller "$root"
wait_for 30 has_window '^Uninstall Tarnwick$' || fail "no window: $(cat "$root.stderr")"
wid=$(window_of '^Uninstall Tarnwick$')
xdotool mousemove --window "$wid" "$yes_x" "$buttons_y" click 1
# The record's folder goes last; the window is finished right after.
wait_for 60 test ! -e "$root/game/info" || fail "the removal run did not reach its end"
finish() {
    running "$pid" || return 0
    xdotool mousemove --window "$wid" "$no_x" "$buttons_y" click 1 2>/dev/null || true
    sleep 0.3
    ended "$pid"
}
wait_for 20 finish || fail "Finish did not end the uninstaller"
reap "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after Finish: $(cat "$root.stderr")"
# The detached script deletes the executable once the uninstaller has ended, then itself.
wait_for 30 test ! -e "$root/game/uninstall" -o -L "$root/game/uninstall" ||
    fail "the executable was not deleted"
wait_for 30 test ! -e "$root/game/Del.sh" || fail "the script did not delete itself"
expected=$(printf '%s\n' ./game ./game/keep.txt ./game/saves ./game/saves/slot1 ./share \
    ./share/other.desktop | LC_ALL=C sort)
actual=$(listing "$root")
[ "$actual" = "$expected" ] || fail "after the run the tree holds:
$actual
expected:
$expected"

echo "== No right after the start"
root="$work/no"
make_tree "$root"
"$stamp" "$root/game/uninstall" "Tarnwick" "info"
before=$(listing "$root")
start_uninstaller "$root"
wait_for 30 has_window '^Uninstall Tarnwick$' || fail "no window: $(cat "$root.stderr")"
wid=$(window_of '^Uninstall Tarnwick$')
xdotool mousemove --window "$wid" "$no_x" "$buttons_y" click 1
reap "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after No"
[ "$(listing "$root")" = "$before" ] || fail "No changed the tree"

echo "== Finish from another working directory"
root="$work/elsewhere"
make_tree "$root"
"$stamp" "$root/game/uninstall" "Tarnwick" "info"
mkdir "$root/cwd"
echo unrelated >"$root/cwd/unrelated"
before=$(listing "$root")
start_uninstaller "$root" "$root/cwd"
wait_for 30 has_window '^Uninstall Tarnwick$' || fail "no window: $(cat "$root.stderr")"
wid=$(window_of '^Uninstall Tarnwick$')
xdotool mousemove --window "$wid" "$yes_x" "$buttons_y" click 1
wait_for 60 test ! -e "$root/game/info" || fail "the removal run did not reach its end"
wait_for 20 finish || fail "Finish did not end the uninstaller"
reap "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after Finish"
wait_for 30 test ! -e "$root/cwd/Del.sh" || fail "the script did not delete itself"
# Relative entries name nothing here; the absolute one, the record and its folder go, and the
# script, looking for the executable in its own folder, leaves it where it is.
expected=$(echo "$before" | grep -vxF -e ./game/info -e ./game/info/Install_Info.txt \
    -e ./share/tarnwick.desktop)
actual=$(listing "$root")
[ "$actual" = "$expected" ] || fail "after the run the tree holds:
$actual
expected:
$expected"

echo "== Finish where the script cannot be written"
root="$work/noscript"
make_tree "$root"
"$stamp" "$root/game/uninstall" "Tarnwick" "info"
mkdir "$root/game/Del.sh" # a folder in the script's place
start_uninstaller "$root"
wait_for 30 has_window '^Uninstall Tarnwick$' || fail "no window: $(cat "$root.stderr")"
wid=$(window_of '^Uninstall Tarnwick$')
xdotool mousemove --window "$wid" "$yes_x" "$buttons_y" click 1
wait_for 60 test ! -e "$root/game/info" || fail "the removal run did not reach its end"
xdotool mousemove --window "$wid" "$no_x" "$buttons_y" click 1
wait_for 30 grep -q '^Error 5: cannot write Del.sh' "$root.stderr" ||
    fail "no error report: $(cat "$root.stderr")"
wait_for 30 has_window '^Uninstall$' || fail "no error box"
box=$(window_of '^Uninstall$')
wait_for 20 dismiss || fail "the error box did not close on Return"
reap "$pid"
[ "$status" -eq 5 ] || fail "exit status $status when the script cannot be written"
[ -x "$root/game/uninstall" ] || fail "the executable went although no script ran"

echo "== damaged trailer"
root="$work/damaged"
make_tree "$root"
"$stamp" "$root/game/uninstall" --damaged
before=$(listing "$root")
start_uninstaller "$root"
wait_for 30 grep -q '^Error 3: ' "$root.stderr" || fail "no error report: $(cat "$root.stderr")"
wait_for 30 has_window '^Uninstall$' || fail "no error box"
has_window '^Uninstall Tarnwick$' && fail "the window showed despite the damaged trailer"
box=$(window_of '^Uninstall$')
wait_for 20 dismiss || fail "the error box did not close on Return"
reap "$pid"
[ "$status" -eq 3 ] || fail "exit status $status after a damaged trailer"
[ "$(listing "$root")" = "$before" ] || fail "a damaged trailer changed the tree"
grep -q 'title field' "$root.stderr" || fail "the report does not say what is damaged"

echo "e2e uninstall: all passed"
