// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/Protocol.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick::net {

namespace {

// Turns messages into packets and back, and holds the rules for names, refusals and the answer to
// a connecting guest. encode() writes a kind byte and then the body through the write() overload
// for the message's type; decode() reads the kind and lets readBody() pick the fields. Numbers
// travel low byte first. Writer throws std::invalid_argument on a value outside the limits, while
// Reader notes its first failure and reads on as zeros, so decode() gives out a message only after
// finish() reports no error. Each write() and its case in readBody() must name the same fields in
// the same order.
constexpr char16_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// Whole characters only: every high surrogate followed by a low one, no low one alone.
bool wellFormed(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i])) {
            if (i + 1 == text.size() || !isLowSurrogate(text[i + 1]))
                return false;
            // Steps over the low half just checked, which the next round would otherwise take for
            // one standing alone.
            ++i;
        } else if (isLowSurrogate(text[i])) {
            return false;
        }
    }
    return true;
}

/// Whole characters of name units only.
bool validName(std::u16string_view text)
{
    // Both checks are needed: isNameUnit() lets surrogates through one by one, and only
    // wellFormed() sees whether they pair up.
    return wellFormed(text)
        && std::all_of(text.begin(), text.end(), [](char16_t unit) { return isNameUnit(unit); });
}

bool inPositionRange(std::int16_t value)
{
    return value >= -positionLimit && value <= positionLimit;
}

class Writer
{
public:
    void u8(std::uint8_t value) { bytes.push_back(value); }
    void u16(std::uint16_t value)
    {
        u8(static_cast<std::uint8_t>(value & 0xFF));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value)
    {
        // Low half first, so 0x01020304 goes out as 04 03 02 01.
        u16(static_cast<std::uint16_t>(value & 0xFFFF));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void position(std::int16_t value, const char *what)
    {
        if (!inPositionRange(value))
            throw std::invalid_argument(std::string(what) + " is off the field");
        // The cast keeps the two's complement bits: -2 is sent as FE FF, and Reader::position()
        // casts it back.
        u16(static_cast<std::uint16_t>(value));
    }
    void bar(std::uint16_t value)
    {
        if (value > barLimit)
            throw std::invalid_argument("a health bar is longer than full");
        u16(value);
    }
    void name(const std::u16string &text)
    {
        if (text.size() > nameUnits || !validName(text))
            throw std::invalid_argument(
                "a name is too long, splits a character or holds a control character");
        // The length counts UTF-16 units, not characters, so a surrogate pair counts as two.
        u8(static_cast<std::uint8_t>(text.size()));
        for (char16_t unit : text)
            u16(unit);
    }
    void shots(const std::vector<ShotXY> &pool)
    {
        if (pool.size() > maxShotsEach)
            throw std::invalid_argument("too many shots in one state");
        u8(static_cast<std::uint8_t>(pool.size()));
        for (const ShotXY &shot : pool) {
            position(shot.x, "a shot");
            position(shot.y, "a shot");
        }
    }

    std::vector<std::uint8_t> bytes;
};

/// Reads fields in order; the first failure is kept and every later read gives zero.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> packet) : bytes(packet) { }

    // The error text is also the failure flag, so fail() has to be given a text that is not empty.
    bool failed() const { return !error.empty(); }
    void fail(std::string why)
    {
        if (error.empty())
            error = std::move(why);
    }
    std::uint8_t u8()
    {
        if (failed())
            return 0;
        if (at >= bytes.size()) {
            fail("the packet ends early");
            return 0;
        }
        return bytes[at++];
    }
    std::uint16_t u16()
    {
        // The low byte is read in a statement of its own, because C++ does not fix which operand
        // of | is evaluated first.
        const std::uint16_t low = u8();
        return static_cast<std::uint16_t>(low | (u8() << 8));
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | (std::uint32_t(u16()) << 16);
    }
    std::int16_t position()
    {
        const auto value = static_cast<std::int16_t>(u16());
        if (!inPositionRange(value))
            fail("a position is off the field");
        return value;
    }
    std::uint16_t bar()
    {
        const std::uint16_t value = u16();
        if (value > barLimit)
            fail("a health bar is longer than full");
        return value;
    }
    std::u16string name()
    {
        const std::size_t length = u8();
        if (length > nameUnits) {
            fail("a name is longer than " + std::to_string(nameUnits) + " units");
            return {};
        }
        std::u16string text;
        for (std::size_t i = 0; i < length && !failed(); ++i)
            text.push_back(static_cast<char16_t>(u16()));
        // The split character is tested first to give it its own message, since validName() would
        // fail for it as well.
        if (!failed() && !wellFormed(text))
            fail("a name splits a character");
        else if (!failed() && !validName(text))
            fail("a name holds a control or direction character");
        return text;
    }
    std::vector<ShotXY> shots()
    {
        const std::size_t count = u8();
        // The count is checked before memory is reserved or a shot is read.
        if (count > maxShotsEach) {
            fail("a state holds too many shots");
            return {};
        }
        std::vector<ShotXY> pool;
        pool.reserve(count);
        for (std::size_t i = 0; i < count && !failed(); ++i) {
            ShotXY shot;
            shot.x = position();
            shot.y = position();
            pool.push_back(shot);
        }
        return pool;
    }
    template <typename Enum>
    Enum enumeration(std::uint8_t first, std::uint8_t last, const char *what)
    {
        const std::uint8_t value = u8();
        // A value out of range is still returned, cast to the enum; it must not be acted on until
        // finish() has reported no error.
        if (value < first || value > last)
            fail(std::string("unknown ") + what + " " + std::to_string(value));
        return static_cast<Enum>(value);
    }
    /// The error, or "" once every byte has been read.
    std::string finish()
    {
        // Bytes left over are an error too, so a packet must match its message's length exactly.
        if (!failed() && at != bytes.size())
            fail("the packet is longer than its message");
        return error;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    std::string error;
};

void write(Writer &w, const Join &m)
{
    w.u16(m.version);
}
// The screens' numbers on the wire, fixed whatever the order of Screen's values; the guest
// follows only these three.
std::uint8_t screenOnWire(Screen screen)
{
    switch (screen) {
    case Screen::Loading:
        return 1;
    case Screen::Play:
        return 2;
    case Screen::Over:
        return 3;
    default:
        throw std::invalid_argument("unknown screen");
    }
}
Screen screenFromWire(std::uint8_t value)
{
    // Anything but 1 and 2 becomes Over; the caller's range check of 1 to 3 has already recorded a
    // failure for other numbers.
    return value == 1 ? Screen::Loading : value == 2 ? Screen::Play : Screen::Over;
}

void write(Writer &w, const Accept &m)
{
    w.u16(m.version);
}
void write(Writer &w, const Refuse &m)
{
    if (m.reason != RefuseReason::busy && m.reason != RefuseReason::version)
        throw std::invalid_argument("unknown refusal");
    w.u8(static_cast<std::uint8_t>(m.reason));
    w.u16(m.hostVersion);
}
void write(Writer &w, const ScreenChange &m)
{
    w.u8(screenOnWire(m.screen));
    w.name(m.player1Name);
    w.name(m.player2Name);
    w.bar(m.p1Bar);
    w.bar(m.p2Bar);
}
void write(Writer &w, const Control &m)
{
    if (m.action < ControlAction::endMatch || m.action > ControlAction::exitGame)
        throw std::invalid_argument("unknown control");
    w.u8(static_cast<std::uint8_t>(m.action));
}
void write(Writer &w, const HostState &m)
{
    if (m.sound > TickSound::hit)
        throw std::invalid_argument("unknown sound");
    w.u32(m.tick);
    w.u32(m.keysApplied);
    w.position(m.p1X, "a tank");
    w.position(m.p1Y, "a tank");
    w.position(m.p2X, "a tank");
    w.position(m.p2Y, "a tank");
    w.bar(m.p1Bar);
    w.bar(m.p2Bar);
    w.u8(static_cast<std::uint8_t>(m.sound));
    w.shots(m.p1Shots);
    w.shots(m.p2Shots);
}
void write(Writer &w, const GuestKeys &m)
{
    if (m.recent.empty() || m.recent.size() > maxRecentKeys)
        throw std::invalid_argument("keys of no tick or of too many");
    w.u32(m.sequence);
    w.u8(static_cast<std::uint8_t>(m.recent.size()));
    for (std::uint8_t keys : m.recent) {
        // Catches a set bit that belongs to none of the known keys; readBody() refuses the same
        // bits on arrival.
        if (keys & ~allKeyBits)
            throw std::invalid_argument("an unknown key");
        w.u8(keys);
    }
}
void write(Writer &, const Heartbeat &) { }
void write(Writer &w, const Ready &m)
{
    w.name(m.name);
}

Message readBody(Reader &r, std::uint8_t kind)
{
    // These numbers have to follow the order of Message's alternatives, because kindOf() derives
    // the kind from the variant's index.
    switch (kind) {
    case 1:
        return Join{r.u16()};
    case 2:
        return Accept{r.u16()};
    case 3: {
        Refuse m;
        m.reason = r.enumeration<RefuseReason>(1, 2, "refusal");
        m.hostVersion = r.u16();
        return m;
    }
    case 4: {
        ScreenChange m;
        m.screen = screenFromWire(r.enumeration<std::uint8_t>(1, 3, "screen"));
        m.player1Name = r.name();
        m.player2Name = r.name();
        m.p1Bar = r.bar();
        m.p2Bar = r.bar();
        return m;
    }
    case 5:
        return Control{r.enumeration<ControlAction>(1, 3, "control")};
    case 6: {
        HostState m;
        m.tick = r.u32();
        m.keysApplied = r.u32();
        m.p1X = r.position();
        m.p1Y = r.position();
        m.p2X = r.position();
        m.p2Y = r.position();
        m.p1Bar = r.bar();
        m.p2Bar = r.bar();
        m.sound = r.enumeration<TickSound>(0, 2, "sound");
        m.p1Shots = r.shots();
        m.p2Shots = r.shots();
        return m;
    }
    case 7: {
        GuestKeys m;
        m.sequence = r.u32();
        const std::size_t count = r.u8();
        // At least one entry is required, since the first one holds the keys of tick sequence
        // itself and the rest count back from it.
        if (count == 0 || count > maxRecentKeys) {
            r.fail("keys of " + std::to_string(count) + " ticks");
            return m;
        }
        for (std::size_t i = 0; i < count && !r.failed(); ++i) {
            const std::uint8_t keys = r.u8();
            if (keys & ~allKeyBits)
                r.fail("an unknown key");
            m.recent.push_back(keys);
        }
        return m;
    }
    case 8:
        return Heartbeat{};
    case 9:
        return Ready{r.name()};
    default:
        r.fail("unknown message kind " + std::to_string(kind));
        // Only fills the return value: the failure just recorded makes decode() drop it.
        return Heartbeat{};
    }
}

} // namespace

bool isNameUnit(char16_t unit)
{
    // Refuses the C0 and C1 control characters and DEL, and below them the Unicode direction
    // embeddings, overrides and isolates, which could reorder the text shown around a name.
    const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
    const bool direction = (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
    return !control && !direction;
}

std::uint8_t kindOf(const Message &message)
{
    // Reordering Message's alternatives, or inserting one before the end, changes the kinds on the
    // wire. The first is 1, so 0 is no kind.
    return static_cast<std::uint8_t>(message.index() + 1);
}

bool isReliable(const Message &message)
{
    // A later packet makes up for a lost one of these three: a newer state replaces it, and key
    // packets repeat recent ticks. A new message type counts as reliable unless it is listed here.
    return !std::holds_alternative<HostState>(message)
        && !std::holds_alternative<GuestKeys>(message)
        && !std::holds_alternative<Heartbeat>(message);
}

std::vector<std::uint8_t> encode(const Message &message)
{
    Writer w;
    w.u8(kindOf(message));
    std::visit([&w](const auto &m) { write(w, m); }, message);
    // Without the move the bytes would be copied, as a member of a local is not moved from on
    // return by itself.
    return std::move(w.bytes);
}

Decoded decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {std::nullopt, "an empty packet"};
    if (bytes.size() > maxPacketBytes)
        return {std::nullopt, "a packet of " + std::to_string(bytes.size()) + " bytes"};
    Reader r(bytes);
    // The kind byte is read as the argument, before readBody() starts, so the body begins at the
    // second byte.
    Message message = readBody(r, r.u8());
    std::string error = r.finish();
    if (!error.empty())
        return {std::nullopt, std::move(error)};
    return {std::move(message), {}};
}

std::u16string wireName(std::u16string_view name)
{
    // The result has whole characters, name units only and at most nameUnits of them, which is
    // what Writer::name() demands.
    return cutName(name, nameUnits);
}

std::u16string cutName(std::u16string_view name, std::size_t units)
{
    std::u16string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool pair
            = isHighSurrogate(name[i]) && i + 1 < name.size() && isLowSurrogate(name[i + 1]);
        // A pair is kept whole or not at all: with room for 3 units, two letters and a pair give
        // just the two letters. The loop stops there, so nothing later slips in ahead of what did
        // not fit.
        if (out.size() + (pair ? 2 : 1) > units)
            break;
        if (pair) {
            out.append(name.substr(i, 2));
            ++i;
        } else if (isHighSurrogate(name[i]) || isLowSurrogate(name[i])) {
            // A lone surrogate becomes U+FFFD and takes up one unit, while control and direction
            // characters vanish without using room.
            out.push_back(replacementCharacter);
        } else if (isNameUnit(name[i])) {
            out.push_back(name[i]);
        }
    }
    return out;
}

bool isValidName(std::u16string_view text)
{
    return validName(text);
}

Message answerConnection(std::uint16_t guestVersion, bool hostHasGuest)
{
    // Tested before the version, so a guest of another version is told the host is busy while a
    // second player is there.
    if (hostHasGuest)
        return Refuse{RefuseReason::busy, protocolVersion};
    if (guestVersion != protocolVersion)
        return Refuse{RefuseReason::version, protocolVersion};
    return Accept{protocolVersion};
}

std::string refusalText(const Refuse &refuse)
{
    if (refuse.reason == RefuseReason::version)
        return "The host speaks network version " + std::to_string(refuse.hostVersion)
            + ", this game speaks version " + std::to_string(protocolVersion)
            + ": both players need the same version of Tarnwick.";
    return "The host already has a second player.";
}

} // namespace tarnwick::net
