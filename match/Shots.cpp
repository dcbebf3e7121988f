// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Firing, moving shots, hits and the end of a match.
#include "match/Shots.h"

#include "match/ErrorTrap.h"
#include "match/Integer16.h"
#include "match/MatchRules.h"
#include "match/ShotPool.h"

#include <algorithm>
#include <string>

namespace tarnwick {

namespace {

// The shot's place is worked out before a slot is taken, so that an error (an overflow near
// the 16-bit edge) leaves no half-made shot flying from a stale place.
void addShot(std::vector<ShotRec> &pool, std::int16_t x, std::int16_t y, MatchHost &host)
{
    const std::size_t slot = takeSlot(pool);
    pool[slot] = ShotRec{vbTrue, x, y};
    host.PlayWav(std::string(shotSound));
}

// A hit on a bar already at 0 keeps it at 0 and still uses up the shot: the shot struck the
// tank and vanishes like any other hit; only its damage has nothing left to take.
void hitBar(float &barWidth, MatchHost &host)
{
    barWidth = std::max(0.0f, barWidth - hitDamage);
    if (barWidth <= barOutAt) {
        host.setPlayTimerEnabled(false);
        host.ShowScreen(Screen::Over);
    }
}

bool p1ShotHitsP2(const ShotRec &s, const MatchVars &v, const MatchHost &host)
{
    if (!isTrue(s.Active))
        return false;
    const float bottom = single(s.Y) + single(host.pictureHeight(picShotDownMask));
    return single(s.X) >= single(v.intP2X)
        && single(s.X) < single(v.intP2X) + single(host.pictureWidth(PicWoodMask))
        && bottom > single(v.intP2Y) + 1
        && bottom < single(v.intP2Y) + single(host.pictureHeight(PicWoodMask));
}

bool p2ShotHitsP1(const ShotRec &s, const MatchVars &v, const MatchHost &host)
{
    return isTrue(s.Active) && single(s.X) >= single(v.intP1X)
        && single(s.X) < single(v.intP1X) + single(host.pictureWidth(picBlueMask))
        && single(s.Y) < single(v.intP1Y) + single(host.pictureHeight(picBlueMask)) - 1
        && single(s.Y) + single(host.pictureHeight(picShotUpMask)) > single(v.intP1Y);
}

} // namespace

void FireP1(MatchVars &v, MatchHost &host)
{
    const float x = single(host.pictureWidth(picBlueMask)) / 2 + single(v.intP1X)
        - single(host.pictureWidth(picShotDownMask)) / 2;
    const std::int16_t shotX = toInteger(x);
    const std::int16_t shotY
        = toInteger(single(v.intP1Y) + single(host.pictureHeight(picBlueMask)));
    addShot(v.P1Shots, shotX, shotY, host);
}

void FireP2(MatchVars &v, MatchHost &host)
{
    trapErrors(host, [&] {
        const float x = single(host.pictureWidth(PicWoodMask)) / 2 + single(v.intP2X)
            - single(host.pictureWidth(picShotUpMask)) / 2;
        addShot(v.P2Shots, toInteger(x), v.intP2Y, host);
    });
}

void MoveShots(MatchVars &v, MatchHost &host)
{
    trapErrors(host, [&] {
        // Each bound is read once, before its loop; the host's calls on a hit are made after
        // the slot is finished with, so they may touch the pools safely.
        const std::size_t p1Slots = v.P1Shots.size();
        for (std::size_t i = 0; i < p1Slots; ++i) {
            ShotRec &s = slotAt(v.P1Shots, i);
            if (isTrue(s.Active))
                s.Y = addInteger(s.Y, shotSpeed);
            if (single(s.Y) > single(host.surfaceHeight()))
                s.Active = vbFalse;
            if (p1ShotHitsP2(s, v, host)) {
                s.Active = vbFalse;
                hitBar(v.shpP2TOPWidth, host);
            }
        }
        const std::size_t p2Slots = v.P2Shots.size();
        for (std::size_t i = 0; i < p2Slots; ++i) {
            ShotRec &s = slotAt(v.P2Shots, i);
            if (isTrue(s.Active))
                s.Y = subtractInteger(s.Y, shotSpeed);
            if (s.Y < 0)
                s.Active = vbFalse;
            if (p2ShotHitsP1(s, v, host)) {
                s.Active = vbFalse;
                hitBar(v.shpP1TOPWidth, host);
            }
        }
    });
}

} // namespace tarnwick
