// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The computer player: chases the opponent's column with random steps and fires when the
// tanks overlap in columns. It never changes its row.
#include "match/ComputerPlayer.h"

#include "match/ErrorTrap.h"
#include "match/Integer16.h"
#include "match/MatchRules.h"
#include "match/Shots.h"

#include <cmath>

namespace tarnwick {

namespace {

// Int(spread * r + 5). Worked in double: in single precision an r just below 1 rounds the
// sum up to spread + 5, one past the largest step.
double randomStep(const MatchVars &v, RandomSource &random)
{
    return std::floor(
        static_cast<double>(v.intCompStep) * static_cast<double>(random.next()) + compStepBase);
}

// The guards test only the place before each step, so a step may carry the tank up to one
// step past the limits a human has.
void chase(std::int16_t &mover, std::int16_t target, int moverWidth, const MatchVars &v,
    MatchHost &host, RandomSource &random)
{
    if (single(mover) + single(moverWidth) + chaseMargin < single(host.surfaceWidth())
        && mover < target)
        mover = toInteger(mover + randomStep(v, random));
    if (mover > edgeMargin && target < mover)
        mover = toInteger(mover - randomStep(v, random));
}

bool columnsOverlap(std::int16_t shooter, std::int16_t target, int targetWidth)
{
    return single(shooter) - single(targetWidth) < single(target)
        && single(shooter) + single(targetWidth) > single(target);
}

} // namespace

void CompMoveP1(MatchVars &v, MatchHost &host, RandomSource &random)
{
    // Also traps errors of FireP1, which has no trap of its own.
    trapErrors(host, [&] {
        random.reseedFromClock();
        chase(v.intP1X, v.intP2X, host.pictureWidth(picBlueMask), v, host, random);
        if (columnsOverlap(v.intP1X, v.intP2X, host.pictureWidth(PicWoodMask)))
            FireP1(v, host);
    });
}

void CompMoveP2(MatchVars &v, MatchHost &host, RandomSource &random)
{
    trapErrors(host, [&] {
        random.reseedFromClock();
        chase(v.intP2X, v.intP1X, host.pictureWidth(PicWoodMask), v, host, random);
        if (columnsOverlap(v.intP2X, v.intP1X, host.pictureWidth(picBlueMask)))
            FireP2(v, host);
    });
}

} // namespace tarnwick
