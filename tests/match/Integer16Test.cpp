// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "match/Integer16.h"
#include "match/RunTimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include <ostream>

using namespace tarnwick;

namespace {

// Tests the 16-bit integer helpers: conversion from double, checked sums and differences, and the
// truth test. Two table-driven suites pass one double per run to toInteger; one expects a rounded
// result, the other a RunTimeError. The plain tests at the end call addInteger, subtractInteger
// and isTrue directly, and no test depends on another.
struct RoundCase
{
    double value;
    int expected;
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const RoundCase &c)
{
    return os << c.value;
}

class RoundingTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundingTest, RoundsToNearestWithHalvesToEven)
{
    EXPECT_EQ(toInteger(GetParam().value), GetParam().expected);
}

// The range applies after rounding: -32768.5 goes to its even neighbour -32768 and still fits.
INSTANTIATE_TEST_SUITE_P(Values, RoundingTest,
    ::testing::Values(RoundCase{217.5, 218}, RoundCase{216.5, 216}, RoundCase{0.5, 0},
        RoundCase{1.5, 2}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
        RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-7.6, -8}, RoundCase{32767.4, 32767},
        RoundCase{-32768.5, -32768}, RoundCase{-32767.5, -32768}));

class OverflowTest : public ::testing::TestWithParam<double>
{
};

TEST_P(OverflowTest, ValuesThatDoNotFitRaiseOverflow)
{
    try {
        toInteger(GetParam());
        // FAIL returns from the test body, so it is reached only when toInteger threw nothing.
        FAIL() << "no error for " << GetParam();
    } catch (const RunTimeError &error) {
        EXPECT_EQ(error.number(), 6);
        EXPECT_STREQ(error.what(), "Overflow");
    }
}

// 32767.5 overflows because its even neighbour is 32768, one past the top.
INSTANTIATE_TEST_SUITE_P(Values, OverflowTest,
    ::testing::Values(32767.5, 32768.0, -32768.6, -32769.0, 1e30,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::nan("")));

TEST(Integer16, SumsAndDifferencesRaiseOverflowAtTheSixteenBitEdges)
{
    EXPECT_EQ(addInteger(32757, 10), 32767);
    EXPECT_THROW(addInteger(32758, 10), RunTimeError);
    EXPECT_EQ(subtractInteger(-32758, 10), -32768);
    EXPECT_THROW(subtractInteger(-32759, 10), RunTimeError);
    EXPECT_EQ(addInteger(-5, 24), 19);
}

TEST(Integer16, AnyNonZeroValueTestsTrue)
{
    EXPECT_TRUE(isTrue(-1));
    EXPECT_TRUE(isTrue(1));
    EXPECT_TRUE(isTrue(-32768));
    EXPECT_FALSE(isTrue(0));
}

} // namespace
