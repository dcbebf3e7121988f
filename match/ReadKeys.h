// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"

namespace tarnwick {

/// The play tick's key reader: the game keys, then the human players' moves and fire.
void ReadKeys(MatchVars &v, MatchHost &host);

} // namespace tarnwick
