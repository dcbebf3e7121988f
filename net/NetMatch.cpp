// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/NetMatch.h"

#include "match/MatchRules.h"
#include "match/ReadKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <tuple>
#include <utility>

namespace tarnwick::net {

namespace {

// Moves Player 2's keys from guest to host and the match state back. On the host, KeyFeed numbers
// and queues the keys that arrive and releases them tick by tick, while captureState() clamps the
// match to the wire's limits. On the guest, StateMailbox holds what came in, and Prediction moves
// the tank ahead, then replays its unapplied ticks over each host state. The two sides are tied by
// the guest's tick number, which starts at 1, so 0 stands for nothing applied yet.
constexpr std::array<std::pair<int, std::uint8_t>, 5> keyBits = {{
    {vkW, bitW},
    {vkA, bitA},
    {vkS, bitS},
    {vkD, bitD},
    {vk1, bitFire},
}};

// The packet writer throws on a position beyond positionLimit, so a captured state is clamped
// before it gets there.
std::int16_t onField(std::int16_t value)
{
    return std::clamp<std::int16_t>(value, -positionLimit, positionLimit);
}

std::vector<ShotXY> flying(const std::vector<ShotRec> &pool)
{
    std::vector<ShotXY> shots;
    // Inactive slots are left out and shots past maxShotsEach are dropped, so an index here is not
    // the slot's index in the match's pool.
    for (const ShotRec &s : pool)
        if (s.Active != 0 && shots.size() < maxShotsEach)
            shots.push_back({onField(s.X), onField(s.Y)});
    return shots;
}

std::vector<ShotRec> pool(const std::vector<ShotXY> &shots)
{
    std::vector<ShotRec> out;
    out.reserve(shots.size());
    for (const ShotXY &s : shots)
        out.push_back({vbTrue, s.x, s.y});
    return out;
}

} // namespace

std::uint16_t barOnWire(float twips)
{
    // The wire's bar is the rules' full bar at most.
    static_assert(barLimit == barFull);
    // Rounding and clamping happen in long, before the narrowing cast, so a width of -3.2 becomes
    // 0 and does not wrap.
    return static_cast<std::uint16_t>(std::clamp(std::lround(twips), 0L, long(barLimit)));
}

std::uint8_t heldKeyBits(const MatchVars &v)
{
    std::uint8_t bits = 0;
    for (const auto &[code, bit] : keyBits)
        if (v.intKeys[code] != 0)
            bits |= bit;
    return bits;
}

void setKeyBits(MatchVars &v, std::uint8_t bits)
{
    for (const auto &[code, bit] : keyBits)
        v.intKeys[code] = (bits & bit) ? vbTrue : vbFalse;
}

HostState captureState(
    const MatchVars &v, std::uint32_t tick, std::uint32_t keysApplied, TickSound sound)
{
    HostState s;
    s.tick = tick;
    s.keysApplied = keysApplied;
    s.p1X = onField(v.intP1X);
    s.p1Y = onField(v.intP1Y);
    s.p2X = onField(v.intP2X);
    s.p2Y = onField(v.intP2Y);
    s.p1Bar = barOnWire(v.shpP1TOPWidth);
    s.p2Bar = barOnWire(v.shpP2TOPWidth);
    s.sound = sound;
    s.p1Shots = flying(v.P1Shots);
    s.p2Shots = flying(v.P2Shots);
    return s;
}

void applyState(MatchVars &v, const HostState &state)
{
    v.intP1X = state.p1X;
    v.intP1Y = state.p1Y;
    v.intP2X = state.p2X;
    v.intP2Y = state.p2Y;
    v.shpP1TOPWidth = state.p1Bar;
    v.shpP2TOPWidth = state.p2Bar;
    v.P1Shots = pool(state.p1Shots);
    v.P2Shots = pool(state.p2Shots);
}

void KeyFeed::reset()
{
    waiting.clear();
    applied = 0;
    missed = 0;
}

void KeyFeed::receive(const GuestKeys &keys)
{
    // Entry i belongs to tick sequence - i, and the second condition keeps that from wrapping
    // below 0. With sequence 7, three entries and applied 5, only 7 and 6 are queued.
    for (std::size_t i = 0; i < keys.recent.size() && i <= keys.sequence; ++i) {
        const std::uint32_t sequence = keys.sequence - static_cast<std::uint32_t>(i);
        if (sequence > applied)
            waiting.emplace(sequence, keys.recent[i]);
    }
}

KeyFeed::Step KeyFeed::next()
{
    while (waiting.size() > maxWaiting + 1)
        waiting.erase(waiting.begin());
    if (waiting.empty()) {
        // Before the guest's first keys nothing is owed.
        if (applied != 0)
            missed = std::min(missed + 1, maxWaiting);
        return {0, applied, false, {}};
    }
    Step step;
    // If one host tick found nothing after tick 5 and then 6 and 7 arrive, 6 goes out as the
    // earlier step and 7 as this tick's keys. With no missed tick, 6 goes out alone and 7 waits.
    if (waiting.size() > 1 && missed > 0) {
        --missed;
        step.earlier.push_back(*waiting.begin());
        waiting.erase(waiting.begin());
    }
    std::tie(step.sequence, step.keys) = *waiting.begin();
    waiting.erase(waiting.begin());
    step.fresh = true;
    applied = step.sequence;
    return step;
}

void StateMailbox::put(const HostState &state)
{
    // Worked out before newest is overwritten: a hit waiting from tick 10 survives a silent state
    // of tick 11.
    const TickSound sound = state.sound != TickSound::none || !newest ? state.sound : newest->sound;
    if (!newest || state.tick >= newest->tick)
        newest = state;
    newest->sound = sound;
}

std::optional<HostState> StateMailbox::take()
{
    std::optional<HostState> out;
    out.swap(newest);
    return out;
}

void Prediction::reset()
{
    unapplied.clear();
    sequence = 0;
    lastHostTick = 0;
    anyState = false;
}

void Prediction::move(MatchVars &v, const MatchHost &host, std::uint8_t keys)
{
    // The rules move a scratch copy holding only Player 2's place and keys, so v keeps its own key
    // table, and its old position if they throw.
    MatchVars scratch;
    scratch.intP2X = v.intP2X;
    scratch.intP2Y = v.intP2Y;
    setKeyBits(scratch, keys);
    try {
        moveP2(scratch, host);
    } catch (const std::exception &) {
        return; // the host reports its own rule errors; a guess simply stays put
    }
    v.intP2X = scratch.intP2X;
    v.intP2Y = scratch.intP2Y;
}

GuestKeys Prediction::tick(MatchVars &v, const MatchHost &host, std::uint8_t keys)
{
    ++sequence;
    unapplied.push_back({sequence, keys});
    while (unapplied.size() > maxUnapplied)
        unapplied.pop_front();
    move(v, host, keys);
    GuestKeys packet{sequence, {}};
    for (auto it = unapplied.rbegin();
         it != unapplied.rend() && packet.recent.size() < maxRecentKeys; ++it)
        packet.recent.push_back(it->keys);
    return packet;
}

void Prediction::correct(MatchVars &v, const MatchHost &host, const HostState &state)
{
    if (anyState && state.tick < lastHostTick)
        return;
    anyState = true;
    lastHostTick = state.tick;
    // With keysApplied 5 and ticks 4 to 8 kept, 4 and 5 are already in the host's position, and 6,
    // 7 and 8 are replayed below.
    while (!unapplied.empty() && unapplied.front().sequence <= state.keysApplied)
        unapplied.pop_front();
    applyState(v, state);
    for (const Tick &t : unapplied)
        move(v, host, t.keys);
}

} // namespace tarnwick::net
