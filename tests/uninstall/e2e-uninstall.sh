#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Runs the real uninstaller under its own Xvfb, driven by xdotool:
#   e2e-uninstall.sh UNINSTALL STAMP
# UNINSTALL is the built binary, STAMP the tests' trailer stamper. Every wait is bounded and
# every process started here is ended on the way out.
set -euo pipefail
source "$(dirname "$0")/../e2e/xclients.sh"
uninstall_bin=$1
stamp=$2
# Readable by the unprivileged user of the read-only folder case, who runs the copies made
# here: under /tmp whatever TMPDIR says, as a private temporary folder would keep that user out.
work=$(mktemp -d -p /tmp)
chmod 755 "$work"
started=()
cleanup() {
    local p
    for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
    # A run cut short may leave a folder it made read-only.
    chmod -R u+w "$work" 2>/dev/null || true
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

# The abstract socket alone, so that no X server in another network namespace can take or
# delete this one's socket file; no reset between runs, which drops a connection made while
# it resets and, with its socket file gone, leaves the server answering nobody.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset \
    3>"$work/display" 2>/dev/null &
started+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
# The temporary and runtime folders, watched: the uninstaller writes nothing into them.
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

running() { kill -0 "$1" 2>/dev/null; }
ended() { ! kill -0 "$1" 2>/dev/null; }
window_of() { xdotool search --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1")" ]; }
# Everything below a folder, one relative path a line with a digest for files, sorted.
listing() {
    (cd "$1" && find . -mindepth 1 -printf '%y %p %l\n' | LC_ALL=C sort &&
        find . -mindepth 1 -type f -exec md5sum {} + | LC_ALL=C sort -k 2)
}
temp_listing() { listing "$TMPDIR" && listing "$XDG_RUNTIME_DIR"; }

# Places in the window's client area: the centres of " Yes" (and Details) and "No"/"Finish".
yes_x=196
no_x=292
buttons_y=152

# An install tree: the game's folder with the uninstaller, its record in info/ with relative
# entries, and an absolute entry outside; everything not listed must survive.
make_tree() { # make_tree ROOT
    local root=$1
    mkdir -p "$root/game/SND" "$root/game/info" "$root/game/saves" "$root/share"
    cp "$uninstall_bin" "$root/game/uninstall"
    for f in tarnwick SND/Shot.wav SND/Hit.wav "my notes.txt" keep.txt saves/slot1; do
        echo "$f" >"$root/game/$f"
    done
    echo desktop >"$root/share/tarnwick.desktop"
    # Listed by an absolute path outside the install: kept.
    echo other >"$root/share/other.desktop"
    printf 'File: tarnwick\r\nFile: SND/Shot.wav\r\nFile: SND/Hit.wav\r\nDir:  SND\r\n' \
        >"$root/game/info/Install_Info.txt"
    printf 'File: my notes.txt\r\nFile: %s/share/tarnwick.desktop\r\nfile: keep.txt\r\n' \
        "$root" >>"$root/game/info/Install_Info.txt"
    printf 'Dir: saves\r\nFile: missing.txt' >>"$root/game/info/Install_Info.txt"
    "$stamp" "$root/game/uninstall" "Tarnwick" "info"
}
# What make_tree leaves once everything listed is gone.
removed_listing() { # removed_listing ROOT
    local root=$1 d
    d=$(mktemp -d "$work/expected.XXXXXX")
    mkdir -p "$d/game/saves" "$d/share"
    for f in keep.txt saves/slot1; do echo "$f" >"$d/game/$f"; done
    echo other >"$d/share/other.desktop"
    echo desktop >"$d/share/tarnwick.desktop"
    listing "$d"
    rm -rf "$d"
}

# start_uninstaller ROOT WORKING_DIR [COMMAND...]: starts ROOT's uninstaller from that folder,
# through COMMAND when given; sets pid and wid. Its window is the one titled $title.
title='^Uninstall Tarnwick$'
start_uninstaller() {
    local root=$1 cwd=$2
    shift 2
    (cd "$cwd" && exec "$@" "$root/game/uninstall") 2>"$root.stderr" &
    pid=$!
    started+=("$pid")
    wait_for 30 has_window "$title" || fail "no window: $(cat "$root.stderr")"
    wid=$(window_of "$title")
}
click() { xdotool mousemove --window "$wid" "$1" "$buttons_y" click 1; }
# finish: clicks "Finish" until the uninstaller has ended (clicks before the finished state
# are lost on the disabled window).
finish_once() {
    running "$pid" || return 0
    click "$no_x" 2>/dev/null || true
    sleep 0.3
    ended "$pid"
}
finish() { wait_for 20 finish_once || fail "Finish did not end the uninstaller"; }
reap() { # reap PID: waits (bounded) for it to end and sets status to its exit status
    wait_for 20 ended "$1" || fail "the uninstaller did not end"
    status=0
    wait "$1" || status=$?
    # Reaped: its number may go to another process, which the cleanup must not signal.
    local i
    for i in "${!started[@]}"; do [ "${started[i]}" != "$1" ] || unset "started[i]"; done
}
# dismiss: presses Return in the error box $box until $pid has ended.
dismiss() {
    running "$pid" || return 0
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$box" 20 20 key Return 2>/dev/null || true
    sleep 0.3
    ended "$pid"
}
temp_clean() { [ "$(temp_listing)" = "$temp_before" ]; }
# Finish deletes the executable before the program ends, and nothing else appears anywhere.
self_gone() { [ ! -e "$1/game/uninstall" ] && temp_clean; }
temp_before=$(temp_listing)

# The working folder of every run that is not started from its install folder: the user's
# own files named like the uninstaller and like scripts, which must never change.
home="$work/home"
mkdir -p "$home"
printf 'my own program\n' >"$home/uninstall"
printf 'echo my own script\n' >"$home/Del.sh"
printf 'my batch\r\n' >"$home/Del.bat"
home_before=$(listing "$home")
home_unchanged() { [ "$(listing "$home")" = "$home_before" ] || fail "$1: the working folder changed:
$(listing "$home")"; }

# removal_run ROOT WORKING_DIR: " Yes" and "Finish" on ROOT's uninstaller started from that
# folder; it must end with status 0, its executable gone and nothing left anywhere.
removal_run() {
    local root=$1 cwd=$2
    start_uninstaller "$root" "$cwd"
    click "$yes_x"
    wait_for 60 test ! -e "$root/game/info" || fail "the removal run from $cwd did not reach its end"
    finish
    reap "$pid"
    [ "$status" -eq 0 ] || fail "exit status $status after Finish: $(cat "$root.stderr")"
    self_gone "$root" || fail "the executable is still there, or something was left:
$(listing "$root/game")
$(temp_listing)"
    grep -qxF "  $root/share/tarnwick.desktop (outside the install)" "$root.stderr" ||
        fail "the entry outside the install is not listed as kept: $(cat "$root.stderr")"
}

echo "== a whole run from a working folder holding the user's uninstall, Del.sh and Del.bat"
root="$work/elsewhere"
make_tree "$root"
removal_run "$root" "$home"
home_unchanged "a whole run"
[ "$(listing "$root")" = "$(removed_listing "$root")" ] || fail "after the run the tree holds:
$(listing "$root")"
elsewhere_after=$(listing "$root")

echo "== from its own folder, beside a Del.sh of the user's and a Del.sh link"
for kind in file link; do
    root="$work/own-$kind"
    make_tree "$root"
    echo outside >"$work/outside-$kind"
    if [ "$kind" = file ]; then
        printf 'the user script\n' >"$root/game/Del.sh"
    else
        ln -s "$work/outside-$kind" "$root/game/Del.sh"
    fi
    removal_run "$root" "$root/game"
    [ "$(cat "$work/outside-$kind")" = outside ] || fail "$kind: the file outside was written"
    if [ "$kind" = file ]; then
        [ "$(cat "$root/game/Del.sh")" = "the user script" ] || fail "the user's Del.sh changed"
    else
        [ "$(readlink "$root/game/Del.sh")" = "$work/outside-$kind" ] || fail "the Del.sh link changed"
    fi
    rm "$root/game/Del.sh"
    # Relative entries name the same files from either folder.
    [ "$(listing "$root")" = "$elsewhere_after" ] || fail "$kind: run from its own folder, the tree holds:
$(listing "$root")
while run from elsewhere it held:
$elsewhere_after"
done

echo "== another file, or a link to one, in the uninstaller's place at Finish (under C, in German)"
for kind in file link; do
    root="$work/replaced-$kind"
    make_tree "$root"
    printf 'a new program\n' >"$work/new-$kind"
    # The line saying so is in the player's language: English under a C locale whatever
    # LANGUAGE says, German where it is asked for.
    exe=$(realpath "$root/game/uninstall")
    if [ "$kind" = file ]; then
        language=(env LANGUAGE=de LC_ALL=C)
        said="uninstall: $exe is no longer this uninstaller; it stays"
    else
        language=(env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8)
        title='^Tarnwick deinstallieren$'
        said="uninstall: $exe ist nicht mehr dieses Deinstallationsprogramm; die Datei bleibt"
    fi
    start_uninstaller "$root" "$home" "${language[@]}"
    title='^Uninstall Tarnwick$'
    click "$yes_x"
    wait_for 60 test ! -e "$root/game/info" || fail "$kind: the removal run did not reach its end"
    if [ "$kind" = file ]; then
        cp "$work/new-$kind" "$root/game/uninstall.new"
        mv "$root/game/uninstall.new" "$root/game/uninstall"
    else
        mv "$root/game/uninstall" "$root/moved-uninstall"
        ln -s "$work/new-$kind" "$root/game/uninstall"
    fi
    finish
    reap "$pid"
    [ "$status" -eq 0 ] || fail "$kind: exit status $status after Finish"
    temp_clean || fail "$kind: something was left: $(temp_listing)"
    [ "$(cat "$root/game/uninstall")" = "a new program" ] || fail "$kind: the new file was deleted"
    [ "$(cat "$work/new-$kind")" = "a new program" ] || fail "$kind: the link's target changed"
    grep -qxF "$said" "$root.stderr" || fail "$kind: no word of what stayed: $(cat "$root.stderr")"
done

echo "== No right after the start"
root="$work/no"
make_tree "$root"
before=$(listing "$root")
start_uninstaller "$root" "$home"
click "$no_x"
reap "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after No"
[ "$(listing "$root")" = "$before" ] || fail "No changed the tree"
[ "$(temp_listing)" = "$temp_before" ] || fail "No left something in the temporary folders"

# stayed_run ROOT CWD WHAT [COMMAND...]: runs to the finished state, which must name WHAT as
# not removed, and finishes; sets status.
stayed_run() {
    local root=$1 cwd=$2 what=$3
    shift 3
    start_uninstaller "$root" "$cwd" "$@"
    started_at=$SECONDS
    click "$yes_x"
    wait_for 90 grep -q '^Could not remove' "$root.stderr" ||
        fail "no report of what stayed: $(cat "$root.stderr")"
    took=$((SECONDS - started_at))
    grep -qxF "  $what" "$root.stderr" || fail "the report does not name $what: $(cat "$root.stderr")"
    # Details opens the list of what stayed (clicked again should a click come too early).
    details_once() {
        has_window '^Not Removed$' && return 0
        click "$yes_x" 2>/dev/null || true
        sleep 0.5
        has_window '^Not Removed$'
    }
    wait_for 20 details_once || fail "Details opened no list"
    box=$(window_of '^Not Removed$')
    xdotool mousemove --window "$box" 20 20 key Return 2>/dev/null || true
    wait_for 20 eval '! has_window "^Not Removed$"' || fail "the list did not close on Return"
    finish
    reap "$pid"
}
# second_run ROOT: the cause mended, a second run removes the rest and the uninstaller.
second_run() {
    local root=$1
    removal_run "$root" "$home"
    home_unchanged "a second run"
    [ "$(listing "$root")" = "$(removed_listing "$root")" ] || fail "after the second run the tree holds:
$(listing "$root")"
}

echo "== a listed folder on a read-only mount"
root="$work/rofs"
make_tree "$root"
mounter=()
if [ "$(id -u)" -eq 0 ]; then mounter=(unshare --mount); else mounter=(unshare --user --map-root-user --mount); fi
if "${mounter[@]}" sh -c "mount --bind '$root/game/SND' '$root/game/SND' && mount -o remount,ro,bind '$root/game/SND' '$root/game/SND'" 2>/dev/null; then
    # The mount lives in the uninstaller's own namespace and ends with it.
    stayed_run "$root" "$home" "SND/Shot.wav" "${mounter[@]}" sh -c \
        "mount --bind '$root/game/SND' '$root/game/SND' && mount -o remount,ro,bind '$root/game/SND' '$root/game/SND' && exec \"\$0\""
    [ "$status" -eq 8 ] || fail "exit status $status with entries on a read-only mount"
    [ -x "$root/game/uninstall" ] || fail "the uninstaller went although entries stayed"
    [ -f "$root/game/info/Install_Info.txt" ] || fail "the record went although entries stayed"
    [ ! -e "$root/game/tarnwick" ] || fail "a writable entry stayed"
    [ "$(temp_listing)" = "$temp_before" ] || fail "a kept uninstaller left something behind"
    second_run "$root"
else
    echo "   (no mount namespace here: read-only mount case left out)"
fi

echo "== a read-only folder, run by a user who may not write it"
root="$work/readonly"
make_tree "$root"
# Enough entries that waiting for each would take a minute.
for i in $(seq 1 30); do
    echo "$i" >"$root/game/SND/extra$i.wav"
    printf 'File: SND/extra%s.wav\r\n' "$i" >>"$root/game/info/Install_Info.txt"
done
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$work/run-nobody"
    chown nobody "$work/run-nobody"
    chmod 700 "$work/run-nobody"
    chmod -R a+rX "$root"
    as_user=(runuser -u nobody -- env "XDG_RUNTIME_DIR=$work/run-nobody" "TMPDIR=$work/run-nobody")
    # A sanitizer build must find its suppressions where that user may read them.
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
        chmod 644 "$work/lsan.supp"
        as_user+=("LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}")
    fi
else
    chmod a-w "$root/game" "$root/game/SND" "$root/game/info"
fi
# Where that user still cannot run the copy (no such user, no change of user allowed here),
# the case says why and is left out.
if [ ${#as_user[@]} -gt 0 ] &&
    ! why=$(cd "$home" && "${as_user[@]}" test -x "$root/game/uninstall" 2>&1); then
    echo "   (nobody cannot run $root/game/uninstall${why:+: $why}: read-only folder case left out)"
else
    stayed_run "$root" "$home" "SND/Shot.wav" "${as_user[@]}"
    [ "$status" -eq 8 ] || fail "exit status $status with a read-only folder"
    # Each wait would have taken its full two seconds.
    [ "$took" -lt 20 ] || fail "the finish took $took s: the run waited for what waiting cannot fix"
    echo "   finished $took s after \" Yes\", with every entry refused"
    [ -x "$root/game/uninstall" ] || fail "the uninstaller went although entries stayed"
    [ -f "$root/game/info/Install_Info.txt" ] || fail "the record went"
fi
chmod -R u+w "$root"

echo "== a record of random bytes, and a missing record"
for kind in random missing; do
    root="$work/record-$kind"
    make_tree "$root"
    if [ "$kind" = random ]; then
        head -c 4096 /dev/urandom | tr -d '\n' >"$root/game/info/Install_Info.txt"
    else
        rm "$root/game/info/Install_Info.txt"
    fi
    before=$(listing "$root")
    start_uninstaller "$root" "$home"
    click "$yes_x"
    wait_for 30 grep -q '^Nothing was removed' "$root.stderr" ||
        fail "$kind: no message: $(cat "$root.stderr")"
    finish
    reap "$pid"
    [ "$status" -eq 9 ] || fail "$kind: exit status $status"
    [ "$(listing "$root")" = "$before" ] || fail "$kind: the tree changed"
done

echo "== runtime and temporary folders open to everyone, or unusable"
# The uninstaller uses neither: a folder another user can write changes nothing, and a file
# in their place stops nothing. Qt, refusing a runtime folder that is not private, makes its
# own private runtime-USER folder in the temporary folder before any code of ours runs; that
# one is Qt's and left out of the comparison.
mkdir -p "$work/open-run" "$work/open-tmp"
chmod 777 "$work/open-run" "$work/open-tmp"
echo file >"$work/a-file"
for kind in open unusable; do
    root="$work/runtime-$kind"
    make_tree "$root"
    if [ "$kind" = open ]; then
        run_dir="$work/open-run" tmp_dir="$work/open-tmp"
    else
        run_dir="$work/a-file" tmp_dir="$work/a-file"
    fi
    others() { listing "$work/open-run" && { listing "$work/open-tmp" | grep -v ' \./runtime-' || true; } && cat "$work/a-file"; }
    others_before=$(others)
    XDG_RUNTIME_DIR=$run_dir TMPDIR=$tmp_dir start_uninstaller "$root" "$home"
    click "$yes_x"
    wait_for 60 test ! -e "$root/game/info" || fail "$kind: the removal run did not reach its end"
    finish
    reap "$pid"
    [ "$status" -eq 0 ] || fail "$kind: exit status $status: $(cat "$root.stderr")"
    [ ! -e "$root/game/uninstall" ] || fail "$kind: the uninstaller stayed: $(cat "$root.stderr")"
    [ "$(others)" = "$others_before" ] ||
        fail "$kind: the runtime or temporary folder changed: $(others)"
    [ "$(listing "$root")" = "$(removed_listing "$root")" ] || fail "$kind: the tree holds:
$(listing "$root")"
done

echo "== an uninstaller whose record and its folder are already gone"
root="$work/orphan"
make_tree "$root"
rm -rf "$root/game/info"
before=$(listing "$root")
start_uninstaller "$root" "$home"
click "$yes_x"
wait_for 30 grep -qxF 'Nothing to remove: Tarnwick was already removed.' "$root.stderr" ||
    fail "no word that it was removed: $(cat "$root.stderr")"
finish
reap "$pid"
[ "$status" -eq 0 ] || fail "orphan: exit status $status"
[ "$(listing "$root")" = "$(printf '%s\n' "$before" | grep -vF ' ./game/uninstall')" ] ||
    fail "orphan: more than the uninstaller went, or it stayed: $(listing "$root")"

echo "== damaged trailer"
root="$work/damaged"
make_tree "$root"
cp "$uninstall_bin" "$root/game/uninstall"
"$stamp" "$root/game/uninstall" --damaged
before=$(listing "$root")
(cd "$home" && exec "$root/game/uninstall") 2>"$root.stderr" &
pid=$!
started+=("$pid")
wait_for 30 grep -q '^Error 3: ' "$root.stderr" || fail "no error report: $(cat "$root.stderr")"
wait_for 30 has_window '^Uninstall$' || fail "no error box"
has_window '^Uninstall Tarnwick$' && fail "the window showed despite the damaged trailer"
box=$(window_of '^Uninstall$')
wait_for 20 dismiss || fail "the error box did not close on Return"
reap "$pid"
[ "$status" -eq 3 ] || fail "exit status $status after a damaged trailer"
[ "$(listing "$root")" = "$before" ] || fail "a damaged trailer changed the tree"
grep -q 'title field' "$root.stderr" || fail "the report does not say what is damaged"

echo "== the finished window closed by the window manager"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wait_for 15 eval '[[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]' ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
root="$work/wmclose"
make_tree "$root"
start_uninstaller "$root" "$home"
click "$yes_x"
wait_for 60 test ! -e "$root/game/info" || fail "the removal run did not reach its end"
# Alt+F4 is the window manager's Close; it reaches the window only once it is enabled again.
close_once() {
    running "$pid" || return 0
    xdotool windowactivate --sync "$wid" key alt+F4 2>/dev/null || true
    sleep 0.3
    ended "$pid"
}
wait_for 20 close_once || fail "the window manager's close did not end the uninstaller"
reap "$pid"
[ "$status" -eq 0 ] || fail "exit status $status after the window manager's close"
self_gone "$root" || fail "closed by the window manager, the uninstaller stayed: $(ls -la "$root/game"; temp_listing; cat "$root.stderr")"

home_unchanged "all runs"
echo "e2e uninstall: all passed"
