// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// Has no error trap of its own: an error ends the calling step (ReadKeys, CompMoveP1).
void FireP1(MatchVars &v, MatchHost &host);
void FireP2(MatchVars &v, MatchHost &host);
/// Moves every flying shot, scores the hits and ends the match when a bar runs out.
void MoveShots(MatchVars &v, MatchHost &host);

} // namespace tarnwick
