// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The host's waiting caption and the router's line: their English wording, and their wording
// through a translation.
#include "net/Reach.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace tarnwick::net;

namespace {

// Holds waitingCaption and routerFailureLine to their exact strings. The caption's form depends on
// how many local addresses are passed and whether the internet address is empty. A call without
// the last argument expects the English wording. The tests that pass a ReachTexts give a callable
// that receives the English pattern and returns another one, whose %1, %2 and %3 are filled in
// afterwards.
TEST(WaitingCaption, NamesThePortAloneWithoutAnAddress)
{
    EXPECT_EQ(waitingCaption({}, 5000, ""), "Waiting for Player 2 to join on port 5000...");
}

TEST(WaitingCaption, NamesAtMostTwoLocalAddresses)
{
    EXPECT_EQ(
        waitingCaption({"10.0.0.2"}, 5000, ""), "Waiting for Player 2 at 10.0.0.2, port 5000...");
    EXPECT_EQ(waitingCaption({"10.0.0.2", "192.168.1.20", "172.16.0.9"}, 5000, ""),
        "Waiting for Player 2 at 10.0.0.2 or 192.168.1.20, port 5000...");
}

TEST(WaitingCaption, NamesTheInternetAddressOnceTheRouterForwards)
{
    // Without a local address the internet address takes its place in the plain wording, so the
    // caption has no "from the internet" part.
    EXPECT_EQ(waitingCaption({}, 5000, "100.128.0.7"),
        "Waiting for Player 2 at 100.128.0.7, port 5000...");
    EXPECT_EQ(waitingCaption({"10.0.0.2"}, 5000, "100.128.0.7"),
        "Waiting for Player 2 at 10.0.0.2, port 5000; from the internet at 100.128.0.7...");
}

TEST(WaitingCaption, TakesItsWordingFromTheTexts)
{
    // The keys must match the English patterns letter for letter: at() throws on a key it doesn't
    // hold, so a pattern reworded in the code alone fails this test. The "or" between two
    // addresses is a pattern of its own.
    const std::map<std::string, std::string> german{
        {"Waiting for Player 2 to join on port %1...", "Warte auf Spieler 2 an Port %1..."},
        {"%1 or %2", "%1 oder %2"},
        {"Waiting for Player 2 at %1, port %2...", "Port %2, unter %1: warte auf Spieler 2..."},
        {"Waiting for Player 2 at %1, port %2; from the internet at %3...",
            "Warte auf Spieler 2 unter %1, Port %2; aus dem Internet unter %3..."}};
    const ReachTexts texts = [&german](const char *english) { return german.at(english); };
    EXPECT_EQ(waitingCaption({}, 5000, "", texts), "Warte auf Spieler 2 an Port 5000...");
    // The translation may put the pieces in its own order.
    EXPECT_EQ(waitingCaption({"10.0.0.2", "10.0.0.3"}, 5000, "", texts),
        "Port 5000, unter 10.0.0.2 oder 10.0.0.3: warte auf Spieler 2...");
    EXPECT_EQ(waitingCaption({"10.0.0.2"}, 5000, "100.128.0.7", texts),
        "Warte auf Spieler 2 unter 10.0.0.2, Port 5000; aus dem Internet unter 100.128.0.7...");
}

TEST(RouterFailureLine, NamesWhyAndThePortAndTakesItsWordingFromTheTexts)
{
    EXPECT_EQ(routerFailureLine("no router answered", 5000),
        "tarnwick: the router forwards no port (no router answered); hosting goes on, and "
        "players on the internet can join once UDP port 5000 is forwarded to this computer by "
        "hand");
    // The program's name stays in front of the translated wording.
    const ReachTexts texts = [](const char *) { return std::string("Port %2: %1"); };
    // The reason fills %1 and the port %2, wherever they stand in the pattern: "Port %2: %1"
    // becomes "Port 5000: kein Router".
    EXPECT_EQ(routerFailureLine("kein Router", 5000, texts), "tarnwick: Port 5000: kein Router");
}

// Values already put in must not be searched for placeholders again. Filling %1 and then %2 over
// the whole text would turn "fe80::1%2" into "fe80::15000".
TEST(WaitingCaption, LeavesAPercentSignInAnAddressAsItIs)
{
    // A scoped IPv6 address names its interface after a percent sign.
    EXPECT_EQ(waitingCaption({"fe80::1%2", "fe80::2%1"}, 5000, "100.128.0.7"),
        "Waiting for Player 2 at fe80::1%2 or fe80::2%1, port 5000; from the internet at "
        "100.128.0.7...");
}

} // namespace
