// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Discovery.h"

#include "net/Protocol.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick::net {

namespace {

// Turns discovery queries and answers into datagrams and back, limits how fast a host answers, and
// keeps a guest's list of games. encodeDiscovery and decodeDiscovery share the size constants and
// nameFault below, so both directions hold a name to the same rules. A decoded answer can go on to
// FoundGames::heard, which adds or refreshes an entry, and FoundGames::forget later removes the
// stale ones. Times come in as arguments; nothing here reads a clock.
constexpr std::uint8_t queryKind = 1;
constexpr std::uint8_t answerKind = 2;
/// The magic, the kind byte and the version: what both messages start with.
constexpr std::size_t headBytes = discoveryMagic.size() + 1 + 2;
// With eight magic bytes the head is 11 bytes, so a query is exactly 11 and an answer with an
// empty name is 14.
constexpr std::size_t queryBytes = headBytes;
/// An answer adds the port and a name: its length byte and its units.
constexpr std::size_t answerFixedBytes = headBytes + 2 + 1;
/// Why a name may not be in an answer, or "" when it may.
std::string nameFault(std::u16string_view name)
{
    if (name.size() > gameNameUnits)
        return "a game's name is longer than " + std::to_string(gameNameUnits) + " units";
    if (!isValidName(name))
        return "a game's name splits a character or holds a control character";
    return {};
}

// Low byte first, whatever the machine's own byte order: 0x1234 goes out as 0x34, 0x12. get16 must
// mirror this.
void put16(std::vector<std::uint8_t> &bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Does not check the range; the caller makes sure that at + 1 is still inside bytes.
std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

} // namespace

bool isDiscovery(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= discoveryMagic.size()
        && std::equal(discoveryMagic.begin(), discoveryMagic.end(), bytes.begin());
}

std::vector<std::uint8_t> encodeDiscovery(const DiscoveryMessage &message)
{
    std::vector<std::uint8_t> bytes(discoveryMagic.begin(), discoveryMagic.end());
    if (const auto *query = std::get_if<DiscoveryQuery>(&message)) {
        bytes.push_back(queryKind);
        put16(bytes, query->version);
        return bytes;
    }
    const auto &answer = std::get<DiscoveryAnswer>(message);
    if (answer.port == 0)
        throw std::invalid_argument("an answer names no port");
    if (std::string fault = nameFault(answer.name); !fault.empty())
        throw std::invalid_argument(fault);
    bytes.push_back(answerKind);
    put16(bytes, answer.version);
    put16(bytes, answer.port);
    // The cast to one byte loses nothing, since nameFault has already held the name to 32 units.
    bytes.push_back(static_cast<std::uint8_t>(answer.name.size()));
    for (char16_t unit : answer.name)
        put16(bytes, unit);
    return bytes;
}

DecodedDiscovery decodeDiscovery(std::span<const std::uint8_t> bytes)
{
    auto refuse = [](std::string why) { return DecodedDiscovery{std::nullopt, std::move(why)}; };
    if (!isDiscovery(bytes))
        return refuse("no discovery datagram");
    // isDiscovery vouches only for the magic, so the kind and version behind it may be read only
    // after this check.
    if (bytes.size() < headBytes)
        return refuse("the datagram ends early");
    const std::uint8_t kind = bytes[discoveryMagic.size()];
    const std::uint16_t version = get16(bytes, discoveryMagic.size() + 1);
    if (kind == queryKind) {
        if (bytes.size() != queryBytes)
            return refuse("a query of " + std::to_string(bytes.size()) + " bytes");
        return {DiscoveryQuery{version}, {}};
    }
    if (kind != answerKind)
        return refuse("unknown discovery kind " + std::to_string(kind));
    if (bytes.size() < answerFixedBytes)
        return refuse("the datagram ends early");
    DiscoveryAnswer answer;
    answer.version = version;
    answer.port = get16(bytes, headBytes);
    if (answer.port == 0)
        return refuse("an answer names port 0");
    const std::size_t units = bytes[headBytes + 2];
    if (units > gameNameUnits)
        return refuse("a game's name is longer than " + std::to_string(gameNameUnits) + " units");
    // The size must match exactly, so a cut-off name and trailing bytes are both refused before
    // the loop reads: five units need 14 + 10 = 24 bytes.
    if (bytes.size() != answerFixedBytes + 2 * units)
        return refuse("an answer of " + std::to_string(bytes.size()) + " bytes for a name of "
            + std::to_string(units) + " units");
    for (std::size_t i = 0; i < units; ++i)
        answer.name.push_back(static_cast<char16_t>(get16(bytes, answerFixedBytes + 2 * i)));
    if (std::string fault = nameFault(answer.name); !fault.empty())
        return refuse(std::move(fault));
    return {std::move(answer), {}};
}

std::u16string gameName(std::u16string_view name)
{
    return cutName(name, gameNameUnits);
}

AnswerBudget::AnswerBudget(int answersEachSecond)
    : perSecond(std::max(1, answersEachSecond)), left(perSecond)
{ }

bool AnswerBudget::take(std::int64_t nowMs)
{
    if (lastMs) {
        // A clock that went back refills nothing.
        const std::int64_t passed = std::max<std::int64_t>(0, nowMs - *lastMs);
        // At 20 a second, 50 ms earn one answer and 10 ms earn 0.2. Fractions stay in left, so
        // frequent calls lose nothing, and the cap keeps a long quiet spell from saving up more
        // than one second's worth.
        left = std::min<double>(perSecond, left + double(passed) * perSecond / 1000.0);
    }
    lastMs = nowMs;
    if (left < 1.0)
        return false;
    left -= 1.0;
    return true;
}

bool FoundGame::fits() const
{
    return version == protocolVersion;
}

bool FoundGames::heard(
    const std::string &address, const DiscoveryAnswer &answer, std::int64_t nowMs)
{
    // Address and port together identify a game, so two hosts on one machine get separate entries.
    auto same = [&](const FoundGame &game) {
        return game.address == address && game.port == answer.port;
    };
    if (auto it = std::find_if(list.begin(), list.end(), same); it != list.end()) {
        it->heardMs = nowMs;
        const bool changed = it->name != answer.name || it->version != answer.version;
        it->name = answer.name;
        it->version = answer.version;
        return changed;
    }
    // Checked after the search, so a full list still refreshes the games it already holds.
    if (list.size() >= maxGames)
        return false;
    list.push_back({address, answer.port, answer.name, answer.version, nowMs});
    return true;
}

bool FoundGames::forget(std::int64_t nowMs)
{
    // The comparison is strict: a game silent for 3500 ms stays, at 3501 ms it goes. remove_if
    // keeps the others in order.
    const auto gone = std::remove_if(list.begin(), list.end(),
        [nowMs](const FoundGame &game) { return nowMs - game.heardMs > forgetMs; });
    const bool changed = gone != list.end();
    list.erase(gone, list.end());
    return changed;
}

} // namespace tarnwick::net
