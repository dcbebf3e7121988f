// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// One move of a computer player: a random step after the opponent's column, fire when the
/// tanks overlap.
void CompMoveP1(MatchVars &v, MatchHost &host, RandomSource &random);
void CompMoveP2(MatchVars &v, MatchHost &host, RandomSource &random);

} // namespace tarnwick
