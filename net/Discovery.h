// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Finding a hosted game on the local network: a guest broadcasts a query to the game's UDP
// port, and every host there answers on the same socket it plays on. Plain C++: no Qt, no ENet.
namespace tarnwick::net {

/// Every discovery datagram starts with these bytes, so that a host tells them from ENet's
/// own at once. ENet reads the first two bytes as a peer number with flags, and "Ta" is a
/// peer beyond any host's slots, so ENet would drop such a datagram in any case.
inline constexpr std::array<std::uint8_t, 8> discoveryMagic{'T', 'a', 'r', 'n', 'w', 'i', 'c', 'k'};
/// A game's name in an answer: at most this many UTF-16 units.
inline constexpr std::size_t gameNameUnits = 32;
/// Queries a host answers in a second at most (and in one burst), so that a flood of queries,
/// or queries with a forged sender, cannot turn a host into a sprayer of answers.
inline constexpr int answersPerSecond = 20;

/// Guest to every host, broadcast: who hosts here?
struct DiscoveryQuery
{
    std::uint16_t version = 0; ///< the asker's protocol version
    bool operator==(const DiscoveryQuery &) const = default;
};

/// Host to the asker: here is a game.
struct DiscoveryAnswer
{
    std::uint16_t version = 0; ///< the host's protocol version
    std::uint16_t port = 0; ///< the host's game port, 1 to 65535
    std::u16string name; ///< the host's name for the game
    bool operator==(const DiscoveryAnswer &) const = default;
};

using DiscoveryMessage = std::variant<DiscoveryQuery, DiscoveryAnswer>;

/// The datagram starts with discoveryMagic: it is discovery's, valid or not, and not ENet's.
bool isDiscovery(std::span<const std::uint8_t> bytes);

/// The bytes of a query or an answer. Throws std::invalid_argument for an answer the decoder
/// would refuse (port 0, a name too long, splitting a character or holding a control).
std::vector<std::uint8_t> encodeDiscovery(const DiscoveryMessage &message);

struct DecodedDiscovery
{
    std::optional<DiscoveryMessage> message;
    std::string error; ///< why the bytes are none, when message is empty
};

/// Reads one discovery datagram; every length and range is checked before use.
DecodedDiscovery decodeDiscovery(std::span<const std::uint8_t> bytes);

/// A name as an answer may carry it: controls and direction overrides left out, cut to
/// gameNameUnits without splitting a character, a lone surrogate replaced by U+FFFD.
std::u16string gameName(std::u16string_view name);

/// How many queries a host may still answer: a bucket of answersPerSecond that refills
/// evenly. Times are a steady clock's milliseconds.
class AnswerBudget
{
public:
    explicit AnswerBudget(int perSecond = answersPerSecond);
    /// True, and one answer spent, when one is left at nowMs.
    bool take(std::int64_t nowMs);

private:
    int perSecond;
    double left;
    std::optional<std::int64_t> lastMs;
};

/// One game a guest has heard of.
struct FoundGame
{
    std::string address; ///< the answer's sender, an IPv4 address
    std::uint16_t port = 0;
    std::u16string name;
    std::uint16_t version = 0;
    std::int64_t heardMs = 0; ///< when its last answer came
    bool fits() const;
    bool operator==(const FoundGame &) const = default;
};

/// The games a guest has heard of, in the order they were first heard, each gone once no
/// answer came from it for forgetMs (it stopped hosting, or left the network).
class FoundGames
{
public:
    static constexpr std::int64_t forgetMs = 3500;
    /// More than a window can show; answers from further senders wait for a free place.
    static constexpr std::size_t maxGames = 32;

    /// An answer from address came at nowMs; true when the list changed (a new game, or a
    /// new name or version of one already listed).
    bool heard(const std::string &address, const DiscoveryAnswer &answer, std::int64_t nowMs);
    /// Drops the games not heard of since nowMs - forgetMs; true when one went.
    bool forget(std::int64_t nowMs);
    const std::vector<FoundGame> &games() const { return list; }

private:
    std::vector<FoundGame> list;
};

} // namespace tarnwick::net
