// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// The match start: the "Play" branch of the screen switcher. It traps nothing: a run-time
/// error (RunTimeError, e.g. "Overflow" on an absurd surface size) reaches the switcher's trap.
void StartMatch(MatchVars &v, MatchHost &host);
/// One play tick: keys, computer moves, drawing, shots, then pending events.
void PlayTick(MatchVars &v, MatchHost &host, RandomSource &random);

void ReadKeys(MatchVars &v, MatchHost &host);
/// ReadKeys' F1 and F2 steps alone.
void ReadToggleKeys(MatchVars &v, MatchHost &host);
/// ReadKeys' movement of a human Player 2 alone, without its fire: W A S D within the bounds.
/// Network play predicts the guest's own tank with it.
void MoveP2(MatchVars &v, const MatchHost &host);
/// Has no error trap of its own: an error ends the calling step (ReadKeys, CompMoveP1).
void FireP1(MatchVars &v, MatchHost &host);
void FireP2(MatchVars &v, MatchHost &host);
void MoveShots(MatchVars &v, MatchHost &host);
void CompMoveP1(MatchVars &v, MatchHost &host, RandomSource &random);
void CompMoveP2(MatchVars &v, MatchHost &host, RandomSource &random);

/// Key events of the play surface, by key code; codes outside 0-255 are not stored.
void keyDown(MatchVars &v, int keyCode);
void keyUp(MatchVars &v, int keyCode);

} // namespace tarnwick
