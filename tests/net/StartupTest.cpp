// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// What the program does with its command line before any window: help, bad arguments, a
// port in use, an address it cannot use, and a socket made ready. Loopback only.
#include "net/Startup.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarnwick::net;

namespace {

// Hands prepareStart a list of arguments and the program's name, then checks the Startup it
// returns. exitNow tells whether the program ends at once, with exitStatus, output and error
// saying how; otherwise options holds the chosen mode and port, and endpoint the socket when a
// guest joins. A bad argument and a network failure end with different statuses.
TEST(Startup, NoArgumentsIsTheLocalGame)
{
    const Startup start = prepareStart({}, "tarnwick");
    EXPECT_FALSE(start.exitNow);
    EXPECT_EQ(start.options.mode, StartOptions::Mode::local);
    EXPECT_FALSE(start.endpoint);
}

TEST(Startup, HelpPrintsTheUsageAndEndsWell)
{
    const Startup start = prepareStart({"--help"}, "tarnwick");
    EXPECT_TRUE(start.exitNow);
    EXPECT_EQ(start.exitStatus, 0);
    EXPECT_EQ(start.output, usageText("tarnwick"));
    EXPECT_EQ(start.error, "");
}

TEST(Startup, ABadArgumentEndsWithItsMessage)
{
    // Port 0 lies below the range of 1 to 65535. The message quotes the whole argument first and
    // then the part that was refused.
    const Startup start = prepareStart({"--join", "a:0"}, "tarnwick");
    EXPECT_TRUE(start.exitNow);
    EXPECT_EQ(start.exitStatus, badArgumentStatus);
    EXPECT_EQ(start.error, "tarnwick: --join a:0: \"0\" is not a port (1 to 65535)\n");
    EXPECT_FALSE(start.endpoint);
}

TEST(Startup, APortInUseEndsBeforeAnyWindow)
{
    std::string error;
    // Port 0 lets the system pick a free port. The holder stays alive to the end of the test, so
    // the port is still taken when prepareStart tries it.
    const auto holder = Endpoint::listen(0, error, "127.0.0.1");
    ASSERT_TRUE(holder) << error;
    const std::string port = std::to_string(holder->port());
    const Startup start = prepareStart({"--host", port}, "tarnwick");
    EXPECT_TRUE(start.exitNow);
    EXPECT_EQ(start.exitStatus, networkStatus);
    EXPECT_EQ(start.error,
        "tarnwick: cannot host on UDP port " + port
            + ": the port is in use (is another game hosting there?)\n");
}

TEST(Startup, AnIPv6HostIsRefusedWithTheReason)
{
    // The brackets keep the address's own colons apart from the port's. The argument is well
    // formed, so it ends with networkStatus and not with badArgumentStatus.
    const Startup start = prepareStart({"--join", "[::1]:4000"}, "tarnwick");
    EXPECT_TRUE(start.exitNow);
    EXPECT_EQ(start.exitStatus, networkStatus);
    EXPECT_NE(start.error.find("IPv4 only"), std::string::npos) << start.error;
}

TEST(Startup, JoiningALoopbackAddressMakesTheGuestReady)
{
    // The test starts no host on this port: being ready means having a socket, not having reached
    // anyone.
    const Startup start = prepareStart({"--join", "127.0.0.1:47999"}, "tarnwick");
    EXPECT_FALSE(start.exitNow) << start.error;
    ASSERT_TRUE(start.endpoint);
    EXPECT_FALSE(start.endpoint->isHost());
    EXPECT_EQ(start.options.port, 47999);
}

} // namespace
