// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The match start, the play tick and the key table.
#include "match/PlayTick.h"

#include "match/ComputerPlayer.h"
#include "match/ErrorTrap.h"
#include "match/Integer16.h"
#include "match/MatchRules.h"
#include "match/ReadKeys.h"
#include "match/ShotPool.h"
#include "match/Shots.h"

namespace tarnwick {

void startMatch(MatchVars &v, MatchHost &host)
{
    v.intCompStep
        = static_cast<std::int16_t>(v.strPlayers == bothComputers ? compSpreadBoth : compSpreadOne);
    v.P1Shots = newShotPool();
    v.P2Shots = newShotPool();
    // Both tanks are centred on Player 1's picture; only Player 1 gets the extra pixel.
    const float centre = single(host.surfaceWidth()) / 2 - single(host.pictureWidth(picBlue)) / 2;
    v.intP1X = toInteger(centre + 1);
    v.intP1Y = p1StartTop;
    v.intP2X = toInteger(centre);
    v.intP2Y = toInteger(
        single(host.surfaceHeight()) - (single(host.pictureHeight(PicWoodMask)) + p2StartGap));
    host.showPlayFrame();
    v.shpP1TOPWidth = barFull;
    v.shpP2TOPWidth = barFull;
    host.setPlayTimerEnabled(true);
    v.blnCmdShown = vbTrue;
    v.blnShowBG = vbTrue;
    // A key still held from before the match reads as released until it is pressed again.
    v.intKeys.fill(0);
    host.copyPlayerNames();
    host.showCommands();
    host.focusPlaySurface();
}

void playTick(MatchVars &v, MatchHost &host, RandomSource &random)
{
    // Every step runs even when an earlier one ended the match; the host's own steps are
    // trapped here too, so that nothing escapes into the window's timer.
    ReadKeys(v, host);
    if (firstPlayerIs(v.strPlayers, computerKind))
        CompMoveP1(v, host, random);
    if (lastPlayerIs(v.strPlayers, computerKind))
        CompMoveP2(v, host, random);
    trapErrors(host, [&] { host.DrawField(); });
    MoveShots(v, host);
    trapErrors(host, [&] { host.processEvents(); });
}

void keyDown(MatchVars &v, int keyCode)
{
    if (keyCode >= 0 && keyCode < keyCount)
        v.intKeys[keyCode] = vbTrue;
}

void keyUp(MatchVars &v, int keyCode)
{
    if (keyCode >= 0 && keyCode < keyCount)
        v.intKeys[keyCode] = vbFalse;
}

} // namespace tarnwick
