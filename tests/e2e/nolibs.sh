#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick developers
# SPDX-License-Identifier: MIT
# The game on a machine where SDL2 and PulseAudio's client library cannot be opened (each
# stands here as a file that is no library, found first): one line says pads are off, one
# that there is no sound, nothing is heard, and the game is played as ever.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/layout.sh"

broken="$e2e_work/broken-libraries"
mkdir -p "$broken"
missing=(libSDL2-2.0.so.0 libpulse.so.0)
# Neither is linked: both are opened when the pads and the first sound start.
if ldd "$TARNWICK_BIN" | grep -E 'libpulse|libSDL2|libQt6Multimedia'; then
    e2e_fail "the game links a library it should open only when it is needed"
fi
for library in "${missing[@]}"; do
    echo "not a library" >"$broken/$library"
done
e2e_game_env="LD_LIBRARY_PATH=$broken"
e2e_log "standing in for: ${missing[*]}"

e2e_start_x
e2e_start_sound
e2e_start_listening
open_game_at_intro
to_player2_setup
e2e_click $setup_next
e2e_wait_screen "the play screen" 15 "${play_screen[@]}"
e2e_use_window "$main_id"
e2e_hold_until_screen Escape "the game-over screen" 10 "${over_screen[@]}"
grep -q "^Tarnwick: game pads are off: .*libSDL2-2.0.so.0" "$e2e_work/game.log" \
    || e2e_fail "no line said that the pads are off: $(cat "$e2e_work/game.log")"
peak=$(e2e_loudest)
[ "$peak" -lt 100 ] || e2e_fail "a sound was heard (peak $peak) without the sound library"
grep -q "^Tarnwick: no sound: .*libpulse.so.0" "$e2e_work/game.log" \
    || e2e_fail "no line said that there is no sound: $(cat "$e2e_work/game.log")"
[ "$(grep -c "^Tarnwick:" "$e2e_work/game.log")" -eq "${#missing[@]}" ] \
    || e2e_fail "each missing library should say so once: $(cat "$e2e_work/game.log")"
e2e_log "without ${missing[*]}: a line each, and the game went on"
