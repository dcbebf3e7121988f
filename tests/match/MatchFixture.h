// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/ComputerPlayer.h"
#include "match/MatchRules.h"
#include "match/MatchVars.h"
#include "match/PlayTick.h"
#include "match/ReadKeys.h"
#include "match/Shots.h"
#include "tests/match/FixedRandom.h"
#include "tests/match/RecordingHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

/// A match started through the real match start, with the call log cleared afterwards.
class MatchFixture : public ::testing::Test
{
protected:
    void start(const std::string &players)
    {
        v.strPlayers = players;
        tarnwick::startMatch(v, host);
        host.calls.clear();
    }

    void hold(std::initializer_list<int> keys)
    {
        for (int k : keys)
            tarnwick::keyDown(v, k);
    }

    void releaseAll() { v.intKeys.fill(0); }

    tarnwick::MatchVars v;
    RecordingHost host{v};
    FixedRandom random{host};
};
