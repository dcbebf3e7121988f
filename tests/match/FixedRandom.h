// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "tests/match/RecordingHost.h"

#include <deque>
#include <gtest/gtest.h>

/// Hands out a fixed list of numbers; every reseed is recorded in the host's call log.
class FixedRandom : public tarnwick::RandomSource
{
public:
    explicit FixedRandom(RecordingHost &recorder) : host(recorder) { }

    void reseedFromClock() override { host.record("reseed"); }
    float next() override
    {
        if (numbers.empty()) {
            ADD_FAILURE() << "more random numbers drawn than the test provided";
            return 0;
        }
        const float r = numbers.front();
        numbers.pop_front();
        return r;
    }

    std::deque<float> numbers;

private:
    RecordingHost &host;
};
