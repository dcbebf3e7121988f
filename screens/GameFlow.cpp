// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/GameFlow.h"

#include "match/MatchRules.h"
#include "screens/GameHost.h"
#include "screens/SetupScreen.h"

namespace tarnwick {

void LocalFlow::introNext()
{
    window.host().PlayWav(std::string(shotSound));
    window.ShowScreen(Screen::Player1);
}

void LocalFlow::player2Next()
{
    // It switches first and sounds after; only then is the player's kind written.
    window.ShowScreen(Screen::Loading);
    window.host().PlayWav(std::string(shotSound));
    window.matchVars().strPlayers += window.setupScreen(2).playerKind();
}

void LocalFlow::playTick()
{
    window.host().playTick();
}

} // namespace tarnwick
