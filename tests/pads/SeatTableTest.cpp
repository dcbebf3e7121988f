// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/SeatTable.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace tarnwick;

namespace {

// Checks which of two seats a pad gets as pads come and go. Each case is a list of steps run in
// order against one fresh seat table, so the seat expected at a step rests on the steps before it.
// Seat 0 stands for no seat, and is also what a pad must report once it is disconnected.
enum Step { in, out, look };

// One step of plugging: pad id and identity, in, out or only looked at, and its seat then.
struct Plug
{
    Step step;
    PadId pad;
    std::string identity;
    int seat; ///< of this pad after the step
};

struct SeatCase
{
    const char *name;
    std::vector<Plug> steps;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes when
// a case fails.
[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const SeatCase &c)
{
    return os << c.name;
}

class SeatTableTest : public ::testing::TestWithParam<SeatCase>
{
};

TEST_P(SeatTableTest, SeatsFollowTheOrderOfPlugging)
{
    SeatTable seats;
    int step = 0;
    for (const Plug &plug : GetParam().steps) {
        if (plug.step == in)
            EXPECT_EQ(seats.connect(plug.pad, plug.identity), plug.seat) << "step " << step;
        else if (plug.step == out)
            seats.disconnect(plug.pad);
        // Runs after each kind of step, so the seat that connect returned must agree with a
        // separate lookup. A look step does nothing but this check.
        EXPECT_EQ(seats.seatOf(plug.pad), plug.seat) << "step " << step;
        ++step;
    }
}

// Ids and identities are kept apart on purpose: in the re-plugged first pad case, pad 10 leaves
// and pad 20 arrives with the same identity "a", so the seats run 1, 2, 0, 1.
INSTANTIATE_TEST_SUITE_P(Plugging, SeatTableTest,
    ::testing::Values(SeatCase{"first pad is Player 1, second Player 2, a third none",
                          {{in, 10, "a", 1}, {in, 11, "b", 2}, {in, 12, "c", 0}}},
        SeatCase{"two alike pads take both seats", {{in, 10, "a", 1}, {in, 11, "a", 2}}},
        SeatCase{"a re-plugged first pad gets seat 1 back",
            {{in, 10, "a", 1}, {in, 11, "b", 2}, {out, 10, "a", 0}, {in, 20, "a", 1}}},
        SeatCase{"a re-plugged second pad gets seat 2 back while seat 1 is free too",
            {{in, 10, "a", 1}, {in, 11, "b", 2}, {out, 10, "a", 0}, {out, 11, "b", 0},
                {in, 21, "b", 2}, {in, 20, "a", 1}}},
        SeatCase{"a new pad fills the free seat, and the old one then finds none",
            {{in, 10, "a", 1}, {in, 11, "b", 2}, {out, 10, "a", 0}, {in, 12, "c", 1},
                {in, 20, "a", 0}}},
        SeatCase{"a pad without a seat does not take one that frees later",
            {{in, 10, "a", 1}, {in, 11, "b", 2}, {in, 12, "c", 0}, {out, 11, "b", 0},
                {look, 12, "c", 0}, {in, 21, "b", 2}, {look, 12, "c", 0}}},
        SeatCase{"a lone pad keeps seat 1 over many plugs",
            {{in, 1, "a", 1}, {out, 1, "a", 0}, {in, 2, "a", 1}, {out, 2, "a", 0},
                {in, 3, "a", 1}}},
        SeatCase{"pulling out a pad without a seat frees nothing",
            {{in, 10, "a", 1}, {in, 11, "b", 2}, {in, 12, "c", 0}, {out, 12, "c", 0},
                {in, 13, "d", 0}}},
        SeatCase{"connecting a seated pad again keeps its seat",
            {{in, 10, "a", 1}, {in, 10, "a", 1}, {in, 11, "b", 2}}}));

} // namespace
