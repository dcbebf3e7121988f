# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# Where things are in the game's windows, in window pixels, from the layout tables: every
# screen frame sits at left 8, top 8 of the 491x311 main window.
frame=8
main_w=491 main_h=311
advert_w=350 advert_h=199
commands_w=145 commands_h=301

# The centre of a control given by its place and size within a frame.
at() { echo "$((frame + $1 + $3 / 2)) $((frame + $2 + $4 / 2))"; }

# Click targets: the labels, which take the clicks (not the shapes drawn behind them).
intro_next=$(at 288 237 169 33)   # lblIntroPlay
setup_computer=$(at 240 68 161 41) # lblDisP1Comp / lblDisP2Comp
setup_next=$(at 288 237 169 33)    # lblP1Play / lblP2Play
over_exit=$(at 296 219 160 37)     # lblOverExit
over_new=$(at 296 173 160 37)      # lblOverNew
advert_close="28 184"              # lblClose at 8,176, sized to "Close Window"
# lblIntroX / lblP1Close / lblP2Close at 464,0: an "X" sized to its text
close_x="$((frame + 464 + 3)) $((frame + 7))"

highlight="10 36 106"
grey="128 128 128"
black="0 0 0"

# Points that tell the screens apart, each a few pixels inside a shape and clear of its text.
next_face="$((frame + 288 + 10)) $((frame + 232 + 20))"   # shpPlay1/2/3, grey fill
human_face="$((frame + 24 + 8)) $((frame + 64 + 20))"     # shpP1Human, highlight when chosen
computer_face="$((frame + 240 + 8)) $((frame + 64 + 20))" # shpP1Comp, highlight when chosen
over_new_face="$((frame + 296 + 6)) $((frame + 168 + 20))"  # shpOverNew, grey fill
over_exit_face="$((frame + 296 + 6)) $((frame + 216 + 20))" # shpOverExit, grey fill
over_empty="$((frame + 100)) $((frame + 150))"             # bare black frame background
p1_bar="$((frame + 4 + 3)) $((frame + 4 + 8))"             # shpP1TOP near its left end
p2_bar="$((frame + 336 + 3)) $((frame + 272 + 8))"         # shpP2TOP near its left end

# The play surface's drawing area: picPlay at 8,24 with a 2-pixel sunken border.
surface_x=$((frame + 8 + 2)) surface_y=$((frame + 24 + 2))

# The intro shares the grey Next face with the setup screens and, at the same point, with the
# game-over screen's Exit Game face; New Game's face is what the intro lacks.
intro_screen=("$next_face $grey" "$over_new_face not $grey")
setup_human_chosen=("$next_face $grey" "$human_face $highlight" "$computer_face not $highlight")
setup_computer_chosen=("$next_face $grey" "$computer_face $highlight" "$human_face not $highlight")
play_screen=("$p1_bar $highlight" "$p2_bar $highlight")
over_screen=("$over_new_face $grey" "$over_exit_face $grey" "$over_empty $black")

# From the intro to Player 2's setup screen, both players left on Human. The two setup screens
# look alike but for their headings (lblDisP1Main / lblDisP2Main), so the heading tells them
# apart.
heading="24 24 160 30"

# wait_player2_setup P1_HEADING: waits for Player 2's setup screen with Human chosen, whose
# heading differs from the digest of Player 1's.
wait_player2_setup() {
    local deadline
    deadline=$(e2e_deadline 10)
    until e2e_grab && e2e_pixels_match "${setup_human_chosen[@]}" &&
        [ "$(e2e_region_hash $heading)" != "$1" ]; do
        e2e_passed "$deadline" && e2e_fail "Player 2's setup with Human chosen not seen in time"
        sleep 0.1
    done
}

# open_game_at_intro: starts the game and waits for its intro; main_id names its window.
open_game_at_intro() {
    e2e_start_game
    e2e_wait_window '^Tarnwick$' "$main_w" "$main_h" 20
    main_id=$win_id
    e2e_wait_screen "the intro" 10 "${intro_screen[@]}"
}

# to_player2_setup [computer]: from the intro to Player 2's setup screen, Player 1 left on
# Human or put on Computer.
to_player2_setup() {
    local p1_heading
    e2e_click $intro_next
    e2e_wait_screen "Player 1's setup" 10 "${setup_human_chosen[@]}"
    p1_heading=$(e2e_region_hash $heading)
    if [ "${1:-}" = computer ]; then
        e2e_click $setup_computer
        e2e_wait_screen "Player 1 on Computer" 5 "${setup_computer_chosen[@]}"
    fi
    e2e_click $setup_next
    wait_player2_setup "$p1_heading"
}

# The advert window's labels, in its own pixels (it has no frame of screens).
advert_website="$((216 + 64)) $((100 + 12))"  # lblWebSite, 129x25
advert_feedback="$((216 + 64)) $((133 + 12))" # lblFeedBack, 129x25

commands_shown() { [ -n "$(e2e_find_windows '^Commands$')" ]; }

# toggle_commands yes|no: taps F2 until the Commands window is (or is not) shown and stays
# so. F2 acts on every play tick it is seen held, so a tap may toggle twice; tap again then.
toggle_commands() {
    local want=$1 attempt deadline state
    for attempt in 1 2 3 4 5; do
        xdotool keydown F2
        deadline=$(e2e_deadline 3)
        while :; do
            state=no
            commands_shown && state=yes
            [ "$state" = "$want" ] && break
            e2e_passed "$deadline" && break
            sleep 0.02
        done
        xdotool keyup F2
        sleep 0.5
        state=no
        commands_shown && state=yes
        [ "$state" = "$want" ] && return 0
    done
    e2e_fail "F2 did not toggle the Commands window to shown=$want"
}

# to_match: from the intro into a match of both players human, with the Commands window up
# and the main window the one that clicks and pixel reads refer to.
to_match() {
    to_player2_setup
    e2e_click $setup_next
    e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
    e2e_wait_window '^Commands$' "$commands_w" "$commands_h" 10
    e2e_use_window "$main_id"
}
