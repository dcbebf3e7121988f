// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "net/Protocol.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The match state and the messages of network play, both ways. Plain C++ on top of the rules.
namespace tarnwick::net {

/// Player 2's keys held in the key table, as bits.
std::uint8_t heldKeyBits(const MatchVars &v);
/// Writes Player 2's five keys of the key table from bits; the other keys stay.
void setKeyBits(MatchVars &v, std::uint8_t bits);

/// A health bar's width in twips as the wire carries it: whole, 0 to the full bar.
std::uint16_t barOnWire(float twips);

/// The host's state after a tick: tanks, bars, the shots in flight.
HostState captureState(
    const MatchVars &v, std::uint32_t tick, std::uint32_t keysApplied, TickSound sound);
/// Puts a host's state into the guest's match state: tanks, bars and pools of flying shots.
/// The guest's own flags (background, Commands window) and keys stay.
void applyState(MatchVars &v, const HostState &state);

/// The host's side of the guest's keys: every guest tick's keys once, in order. A key packet
/// repeats the last ticks, so a lost one is made good by the next. When no new tick has come,
/// Player 2 holds still for that tick rather than repeat the last keys, so the guest's
/// prediction, which counts every tick once, stays right. A tick that came late is caught up
/// with the next one in the same host tick, but only as often as host ticks went by without
/// new keys: a guest that sends faster than the host ticks gains no speed. When too many
/// wait, the oldest are skipped.
class KeyFeed
{
public:
    static constexpr std::size_t maxWaiting = 2;

    struct Step
    {
        std::uint8_t keys = 0;
        std::uint32_t sequence = 0; ///< the guest tick these keys are, the last one if none new
        bool fresh = false;
        /// A late guest tick (sequence, keys), to move Player 2 by before this tick's keys.
        std::vector<std::pair<std::uint32_t, std::uint8_t>> earlier;
        bool operator==(const Step &) const = default;
    };

    void reset();
    void receive(const GuestKeys &keys);
    /// The keys for the next host tick.
    Step next();

private:
    std::map<std::uint32_t, std::uint8_t> waiting;
    std::uint32_t applied = 0;
    /// Host ticks that found no new keys and are not yet caught up: the catch-up budget.
    std::size_t missed = 0;
};

/// The host's states that came since the guest's last tick: only the newest is kept, with the
/// sound of the newest that started one, so that it is applied and drawn once a tick.
class StateMailbox
{
public:
    void put(const HostState &state);
    std::optional<HostState> take();
    void clear() { newest.reset(); }

private:
    std::optional<HostState> newest;
};

/// The guest's own tank, moved at once by its keys with the rules' own movement and set
/// right from each host state: the host's position with the guest's not yet applied ticks
/// replayed on top. When the prediction was right the tank does not move at all.
class Prediction
{
public:
    /// Ticks kept for replay; more than the host ever lags behind.
    static constexpr std::size_t maxUnapplied = 64;

    void reset();
    /// One guest tick: moves Player 2 in v by the keys and gives the packet to send.
    GuestKeys tick(MatchVars &v, const MatchHost &host, std::uint8_t keys);
    /// A host state arrived: v takes it, with Player 2 replayed from the host's place. An
    /// older state than one already taken is ignored.
    void correct(MatchVars &v, const MatchHost &host, const HostState &state);

private:
    static void move(MatchVars &v, const MatchHost &host, std::uint8_t keys);

    struct Tick
    {
        std::uint32_t sequence;
        std::uint8_t keys;
    };
    std::deque<Tick> unapplied;
    std::uint32_t sequence = 0;
    std::uint32_t lastHostTick = 0;
    bool anyState = false;
};

} // namespace tarnwick::net
