// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// The play tick's key reader: the game keys, then the human players' moves and fire.
void ReadKeys(MatchVars &v, MatchHost &host);
/// ReadKeys' F1 and F2 steps alone.
void readToggleKeys(MatchVars &v, MatchHost &host);
/// ReadKeys' movement of a human Player 2 alone, without its fire: W A S D within the bounds.
/// Network play predicts the guest's own tank with it.
void moveP2(MatchVars &v, const MatchHost &host);

} // namespace tarnwick
