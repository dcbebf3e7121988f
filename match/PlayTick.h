// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// The match start: the "Play" branch of the screen switcher. It traps nothing: a run-time
/// error (RunTimeError, e.g. "Overflow" on an absurd surface size) reaches the switcher's trap.
void startMatch(MatchVars &v, MatchHost &host);
/// One play tick: keys, computer moves, drawing, shots, then pending events.
void playTick(MatchVars &v, MatchHost &host, RandomSource &random);

/// Key events of the play surface, by key code; codes outside 0-255 are not stored.
void keyDown(MatchVars &v, int keyCode);
void keyUp(MatchVars &v, int keyCode);

} // namespace tarnwick
