// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The key reader of the play tick: game keys for everyone, movement and fire for humans.
#include "match/ReadKeys.h"

#include "match/ErrorTrap.h"
#include "match/Integer16.h"
#include "match/MatchRules.h"
#include "match/Shots.h"

#include <string>

namespace tarnwick {

namespace {

bool held(const MatchVars &v, int keyCode)
{
    return isTrue(v.intKeys[keyCode]);
}

// Each test sees the moves made by the ones before it, so opposite keys cancel in one tick.
void readPlayer1(MatchVars &v, MatchHost &host)
{
    if (held(v, vkLeft) && v.intP1X > edgeMargin)
        v.intP1X = subtractInteger(v.intP1X, tankStep);
    if (held(v, vkRight)
        && single(host.surfaceWidth()) - (single(host.pictureWidth(picBlueMask)) + edgeMargin)
            > single(v.intP1X))
        v.intP1X = addInteger(v.intP1X, tankStep);
    if (held(v, vkUp) && v.intP1Y > edgeMargin)
        v.intP1Y = subtractInteger(v.intP1Y, tankStep);
    if (held(v, vkDown) && v.intP1Y < p1LowestTop)
        v.intP1Y = addInteger(v.intP1Y, tankStep);
    if (held(v, vk0))
        FireP1(v, host);
}

} // namespace

void moveP2(MatchVars &v, const MatchHost &host)
{
    if (held(v, vkA) && v.intP2X > edgeMargin)
        v.intP2X = subtractInteger(v.intP2X, tankStep);
    if (held(v, vkD)
        && single(host.surfaceWidth()) - (single(host.pictureWidth(PicWoodMask)) + edgeMargin)
            > single(v.intP2X))
        v.intP2X = addInteger(v.intP2X, tankStep);
    if (held(v, vkW)
        && single(v.intP2Y) > single(host.surfaceHeight())
                - (single(host.pictureHeight(PicWoodMask)) + p2RiseReach))
        v.intP2Y = subtractInteger(v.intP2Y, tankStep);
    if (held(v, vkS)
        && single(host.surfaceHeight()) - (single(host.pictureHeight(PicWoodMask)) + edgeMargin)
            > single(v.intP2Y))
        v.intP2Y = addInteger(v.intP2Y, tankStep);
}

void readToggleKeys(MatchVars &v, MatchHost &host)
{
    if (held(v, vkF1))
        v.blnShowBG = v.blnShowBG == vbTrue ? vbFalse : vbTrue;
    if (held(v, vkF2)) {
        if (v.blnCmdShown == vbTrue) {
            host.unloadCommands();
        } else {
            host.showCommands();
            host.focusPlaySurface();
        }
    }
}

void ReadKeys(MatchVars &v, MatchHost &host)
{
    trapErrors(host, [&] {
        if (held(v, vkEscape)) {
            // The match ends, but this tick's remaining steps still run.
            host.setPlayTimerEnabled(false);
            host.ShowScreen(Screen::Over);
        }
        readToggleKeys(v, host);
        if (firstPlayerIs(v.strPlayers, humanKind))
            readPlayer1(v, host);
        if (lastPlayerIs(v.strPlayers, humanKind)) {
            moveP2(v, host);
            if (held(v, vk1))
                FireP2(v, host);
        }
    });
}

} // namespace tarnwick
