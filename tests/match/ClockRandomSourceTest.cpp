// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/ClockRandomSource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace tarnwick;

// Checks that drawn numbers stay within [0, 1), spread over that range and change on reseeding;
// the limits are loose because clock values differ between runs.
TEST(ClockRandomSource, NumbersLieInTheUnitIntervalAndSpreadOverIt)
{
    ClockRandomSource random;
    constexpr int draws = 20000;
    constexpr int buckets = 10;
    std::vector<int> counts(buckets);
    for (int i = 0; i < draws; ++i) {
        if (i % 100 == 0)
            random.reseedFromClock();
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The assertions above end the test before a bad value could index outside the vector. A
        // draw of 0.37 counts in bucket 3.
        ++counts[static_cast<int>(r * buckets)];
    }
    // Uniform: every tenth of the interval gets close to its share.
    for (int count : counts) {
        // An even share is 2000, so counts must lie strictly between 1000 and 4000.
        EXPECT_GT(count, draws / buckets / 2);
        EXPECT_LT(count, draws / buckets * 2);
    }
}

TEST(ClockRandomSource, ReseedingFromTheClockChangesTheNumbers)
{
    ClockRandomSource unseeded;
    ClockRandomSource reseeded;
    reseeded.reseedFromClock();
    EXPECT_NE(reseeded.next(), unseeded.next());

    ClockRandomSource random;
    std::vector<float> firsts;
    for (int i = 0; i < 50; ++i) {
        random.reseedFromClock();
        firsts.push_back(random.next());
    }
    std::sort(firsts.begin(), firsts.end());
    // std::unique drops only adjacent repeats, hence the sort.
    const auto distinct = std::unique(firsts.begin(), firsts.end()) - firsts.begin();
    EXPECT_GT(distinct, 1);
}
