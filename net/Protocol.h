// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/Screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The messages of network play and their bytes on the wire. Plain C++: no Qt, no ENet.
// Every packet is one kind byte and that kind's fields, little-endian, nothing after them.
namespace tarnwick::net {

/// Raised whenever a message's layout or meaning changes; both sides must agree on it.
inline constexpr std::uint16_t protocolVersion = 2;
inline constexpr std::uint16_t defaultPort = 47474;

/// A name on the wire: at most this many UTF-16 units, the setup screens' limit.
inline constexpr std::size_t nameUnits = 10;
/// Whether a UTF-16 unit may stand in a name: no control character (C0, DEL, C1) and no
/// bidirectional embedding, override or isolate, which would turn the text around it.
bool isNameUnit(char16_t unit);
/// Shots of one pool sent in one state; more than ever fly at once in a match.
inline constexpr std::size_t maxShotsEach = 128;
/// Positions sent lie within this many pixels of the field's origin either way.
inline constexpr int positionLimit = 4096;
/// A full health bar, twips; bars never grow past it.
inline constexpr std::uint16_t barLimit = 2000;
/// How many ticks of keys a guest repeats in each packet, so that a lost packet's keys still
/// arrive with the next one.
inline constexpr std::size_t maxRecentKeys = 8;
/// No packet is longer: a state with two full pools fits.
inline constexpr std::size_t maxPacketBytes = 1100;

/// The guest's keys as bits: Player 2's keys on its own keyboard.
enum KeyBit : std::uint8_t {
    bitW = 1, ///< up
    bitA = 2, ///< left
    bitS = 4, ///< down
    bitD = 8, ///< right
    bitFire = 16, ///< the 1 key
};
inline constexpr std::uint8_t allKeyBits = 31;

enum class RefuseReason : std::uint8_t {
    busy = 1, ///< the host already has its guest
    version = 2, ///< the guest speaks another protocol version
};

/// What either side asks of both: Esc, New Game, Exit Game.
enum class ControlAction : std::uint8_t {
    endMatch = 1,
    newGame = 2,
    exitGame = 3,
};

/// The last sound a host tick started; a new sound cuts the one before, so one is enough.
enum class TickSound : std::uint8_t {
    none = 0,
    shot = 1,
    hit = 2,
};

/// Guest to host, reliable, as soon as its connection is up: it asks for the seat. The host
/// drops a connection that sends none in time.
struct Join
{
    std::uint16_t version = protocolVersion;
    bool operator==(const Join &) const = default;
};

/// Host to guest, reliable: the Join is accepted, the guest holds the seat.
struct Accept
{
    std::uint16_t version = protocolVersion;
    bool operator==(const Accept &) const = default;
};

/// Host to guest, reliable, just before the host drops the connection.
struct Refuse
{
    RefuseReason reason = RefuseReason::busy;
    std::uint16_t hostVersion = protocolVersion;
    bool operator==(const Refuse &) const = default;
};

/// Host to guest, reliable: the host has switched to a screen. Names and bars come along so
/// that the guest's play and game-over screens read the same as the host's.
struct ScreenChange
{
    /// Loading, Play or Over: the host's screens that the guest follows.
    Screen screen = Screen::Loading;
    std::u16string player1Name;
    std::u16string player2Name;
    std::uint16_t p1Bar = barLimit;
    std::uint16_t p2Bar = barLimit;
    bool operator==(const ScreenChange &) const = default;
};

/// Either way, reliable.
struct Control
{
    ControlAction action = ControlAction::endMatch;
    bool operator==(const Control &) const = default;
};

struct ShotXY
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const ShotXY &) const = default;
};

/// Host to guest, unreliable and sequenced, after every play tick: all the guest draws.
struct HostState
{
    std::uint32_t tick = 0; ///< the host's tick count in this match
    std::uint32_t keysApplied = 0; ///< the guest's key sequence number this tick used
    std::int16_t p1X = 0, p1Y = 0, p2X = 0, p2Y = 0;
    std::uint16_t p1Bar = barLimit, p2Bar = barLimit;
    TickSound sound = TickSound::none;
    std::vector<ShotXY> p1Shots; ///< shots in flight only, pool order
    std::vector<ShotXY> p2Shots;
    bool operator==(const HostState &) const = default;
};

/// Guest to host, unreliable and sequenced, every guest tick: the keys held, newest first.
struct GuestKeys
{
    std::uint32_t sequence = 0; ///< number of the tick whose keys are recent[0]
    std::vector<std::uint8_t> recent; ///< recent[i]: KeyBit set at tick sequence - i
    bool operator==(const GuestKeys &) const = default;
};

/// Either way, unreliable: sent when nothing else went out for a while, so that silence
/// means the other side is gone.
struct Heartbeat
{
    bool operator==(const Heartbeat &) const = default;
};

/// Guest to host, reliable: the guest's player has named itself and pressed Next.
struct Ready
{
    std::u16string name;
    bool operator==(const Ready &) const = default;
};

using Message = std::variant<Join, Accept, Refuse, ScreenChange, Control, HostState, GuestKeys,
    Heartbeat, Ready>;

/// The kind byte of a message: its place in Message, counted from 1.
std::uint8_t kindOf(const Message &message);
/// Join, Accept, Refuse, ScreenChange, Control and Ready must arrive, in order; states and
/// keys are replaced by the next one anyway.
bool isReliable(const Message &message);

/// The bytes of a message. Throws std::invalid_argument for a message that breaks a limit
/// above (a name too long or split or with a unit that is no name unit, too many shots, a position,
/// bar or enum out of range), so that nothing the decoder would refuse is ever sent.
std::vector<std::uint8_t> encode(const Message &message);

struct Decoded
{
    std::optional<Message> message;
    std::string error; ///< why the bytes are no message, when message is empty
};

/// Reads one packet. Every length and range is checked before use; anything short, long,
/// unknown or out of range gives an error and no message.
Decoded decode(std::span<const std::uint8_t> bytes);

/// A name as it may go on the wire: units that are no name units left out, cut to at most
/// nameUnits UTF-16 units without splitting a surrogate pair, a lone surrogate replaced by
/// U+FFFD.
std::u16string wireName(std::u16string_view name);
/// wireName's rule for a limit of units of one's own; units that may not stand in a name are
/// left out.
std::u16string cutName(std::u16string_view name, std::size_t units);
/// Whole characters of name units only, as the decoder takes a name.
bool isValidName(std::u16string_view text);

/// The host's answer to a new connection and to its Join: Refuse when it already has a guest
/// or the guest speaks another version, else Accept.
Message answerConnection(std::uint16_t guestVersion, bool hostHasGuest);

/// What a refused guest tells its player.
std::string refusalText(const Refuse &refuse);

} // namespace tarnwick::net
