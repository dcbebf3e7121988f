// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The game's name lookup: "localhost" and the names under it are loopback with no hosts file
// and no name server; every other name still goes to the resolver. Run by no-hosts-file.sh,
// where the hosts file is empty and no name server can be reached.
#include "net/Endpoint.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tarnwick::net;

namespace {

struct LookupCase
{
    const char *label;
    std::string name;
    std::string address; ///< dotted, or "" for a name that does not resolve
};

[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const LookupCase &c)
{
    return os << c.label;
}

class LookupTest : public ::testing::TestWithParam<LookupCase>
{
protected:
    void SetUp() override
    {
        // Outside its namespaces a name would reach this machine's name server.
        if (!std::getenv("TARNWICK_IN_NETNS"))
            GTEST_SKIP() << "runs only through tests/net/no-hosts-file.sh";
        std::ifstream hosts("/etc/hosts");
        ASSERT_EQ(hosts.peek(), std::ifstream::traits_type::eof()) << "the hosts file is not empty";
    }
};

TEST_P(LookupTest, Answers)
{
    const std::optional<std::uint32_t> host = lookUpIPv4(GetParam().name);
    std::string dotted;
    if (host) {
        char text[INET_ADDRSTRLEN] = {};
        ASSERT_TRUE(inet_ntop(AF_INET, &*host, text, sizeof text));
        dotted = text;
    }
    EXPECT_EQ(dotted, GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Names, LookupTest,
    ::testing::Values(LookupCase{"localhost", "localhost", "127.0.0.1"},
        LookupCase{"upper_case", "LOCALHOST", "127.0.0.1"},
        LookupCase{"under_localhost", "a.localhost", "127.0.0.1"},
        LookupCase{"deeper_mixed_case_final_dot", "Game.Box.LocalHost.", "127.0.0.1"},
        LookupCase{"final_dot", "localhost.", "127.0.0.1"},
        LookupCase{"only_looks_like_it", "localhost.example", ""},
        LookupCase{"ends_in_the_word", "notlocalhost", ""},
        LookupCase{"empty_label", "a..localhost", ""},
        LookupCase{"dotted_address", "127.0.0.2", "127.0.0.2"}),
    [](const auto &testInfo) { return std::string(testInfo.param.label); });

} // namespace
