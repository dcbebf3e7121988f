#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The advert window's links through the desktop's real opener, xdg-open, on a desktop whose
# only way to open a web address is the browser named in BROWSER.
#   advert.sh browser      a browser that takes its time: both pages asked for, the second
#                          while the first is still opening, and no message
#   advert.sh no_browser   no browser at all: a message box, and the window still works after
e2e_name=${e2e_name:-advert_$1}
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

case=${1:?browser or no_browser}
: "${E2E_SITE_ROOT:?}"
index_page="$E2E_SITE_ROOT/index.asp?from=TarnwickAd"
feedback_page="$E2E_SITE_ROOT/feedback.asp?from=TarnwickAd"

# No registered handlers anywhere, so xdg-open can only use BROWSER.
export XDG_DATA_DIRS="$e2e_work/no-handlers"
mkdir -p "$XDG_DATA_DIRS"
opened="$e2e_work/opened"
: >"$opened"
if [ "$case" = browser ]; then
    cat >"$e2e_work/browser" <<SCRIPT
#!/bin/sh
echo "start \$1" >>"$opened"
sleep $((2 * E2E_SLOW))
echo "end \$1" >>"$opened"
SCRIPT
    chmod +x "$e2e_work/browser"
    export BROWSER="$e2e_work/browser"
else
    export BROWSER="$e2e_work/no-such-browser"
fi

e2e_start_x
e2e_start_wm
open_game_at_intro
e2e_click $close_x
e2e_wait_game_window "$advert_w" "$advert_h" 10
advert_id=$win_id

# game_windows: the ids of the game's mapped windows, sorted.
game_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort; }
before=$(game_windows)

if [ "$case" = browser ]; then
    # opened_line TEXT: the line number of TEXT in the browser's log, empty while it is not there.
    opened_line() { grep -nxF "$1" "$opened" | head -n 1 | cut -d: -f1; }
    # Two openers started together may reach the browser in either order, so the second click
    # waits until the first page has arrived; it still comes while that page is opening.
    e2e_click $advert_website
    deadline=$(e2e_deadline 10)
    until [ -n "$(opened_line "start $index_page")" ]; do
        e2e_passed "$deadline" && e2e_fail "the index page was not handed to the browser"
        sleep 0.1
    done
    e2e_click $advert_feedback
    deadline=$(e2e_deadline 10)
    until [ -n "$(opened_line "end $index_page")" ] && [ -n "$(opened_line "end $feedback_page")" ]; do
        e2e_passed "$deadline" && e2e_fail "the pages were not opened: $(tr '\n' ';' <"$opened")"
        sleep 0.1
    done
    [ "$(wc -l <"$opened")" -eq 4 ] ||
        e2e_fail "the browser was started more than twice: $(tr '\n' ';' <"$opened")"
    [ "$(opened_line "start $feedback_page")" -lt "$(opened_line "end $index_page")" ] ||
        e2e_fail "the second page waited for the first: $(tr '\n' ';' <"$opened")"
    e2e_log "both pages handed to the browser, the second while the first was opening"
    sleep 0.5
    [ "$(game_windows)" = "$before" ] || e2e_fail "a window appeared after a successful open"
else
    e2e_click $advert_website
    deadline=$(e2e_deadline 10)
    while :; do
        box=$(comm -13 <(echo "$before") <(game_windows) | head -n 1)
        [ -n "$box" ] && break
        e2e_passed "$deadline" && e2e_fail "no message after the page could not be opened"
        sleep 0.1
    done
    [ "$(xdotool getwindowname "$box")" = Tarnwick ] || e2e_fail "the message is not titled Tarnwick"
    e2e_log "a message box told that the page could not be opened"
    # Its OK button takes the keyboard; Return closes it.
    deadline=$(e2e_deadline 5)
    while [ -n "$(game_windows | grep -x "$box")" ]; do
        xdotool key Return
        e2e_passed "$deadline" && e2e_fail "the message box did not close on Return"
        sleep 0.3
    done
fi

e2e_use_window "$advert_id"
e2e_click $advert_close
e2e_wait_exit 10
[ "$game_status" -eq 0 ] || e2e_fail "tarnwick ended with status $game_status"
