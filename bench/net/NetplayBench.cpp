// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// One tick of network play: the host's state with 60 shots in flight and the guest's keys,
// encoded and decoded. The counters give the bytes of each packet and the bytes a second each
// way at 12.5 ticks a second, with and without what ENet, UDP and IPv4 add to every datagram;
// and a host's answer to a discovery query, encoded and decoded.
#include "net/Discovery.h"
#include "net/Protocol.h"

#include <benchmark/benchmark.h>

using namespace tarnwick::net;

namespace {

constexpr double ticksPerSecond = 1000.0 / 80.0;
/// ENet's protocol header (4) and its unreliable send command (8), UDP (8), IPv4 (20).
constexpr double datagramOverhead = 4 + 8 + 8 + 20;
constexpr int shotsInFlight = 60;

HostState busyState()
{
    HostState s;
    s.tick = 12345;
    s.keysApplied = 12340;
    s.p1X = 218;
    s.p1Y = 5;
    s.p2X = 216;
    s.p2Y = 197;
    s.p1Bar = 1500;
    s.p2Bar = 1200;
    s.sound = TickSound::shot;
    for (int i = 0; i < shotsInFlight / 2; ++i) {
        s.p1Shots.push_back(
            {static_cast<std::int16_t>(10 + 14 * i), static_cast<std::int16_t>(40 + 6 * i)});
        s.p2Shots.push_back(
            {static_cast<std::int16_t>(12 + 14 * i), static_cast<std::int16_t>(190 - 6 * i)});
    }
    return s;
}

void setRates(benchmark::State &state, std::size_t bytes)
{
    state.counters["packet_bytes"] = double(bytes);
    state.counters["payload_B_per_s"] = double(bytes) * ticksPerSecond;
    state.counters["wire_B_per_s"] = (double(bytes) + datagramOverhead) * ticksPerSecond;
}

/// A packet encoded by the sender and decoded by the receiver, over and over; its bytes.
template <typename Sent, typename Encode, typename Decode>
std::size_t roundTrips(benchmark::State &state, const Sent &sent, Encode encodeIt, Decode decodeIt)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> packet = encodeIt(sent);
        auto decoded = decodeIt(packet);
        benchmark::DoNotOptimize(decoded);
        bytes = packet.size();
    }
    return bytes;
}

/// One tick's packet, with the rates it makes.
void encodeDecode(benchmark::State &state, const Message &message)
{
    setRates(state,
        roundTrips(
            state, message, [](const Message &m) { return encode(m); },
            [](const std::vector<std::uint8_t> &p) { return decode(p); }));
}

void BM_HostStateEncodeDecode(benchmark::State &state)
{
    encodeDecode(state, busyState());
}
BENCHMARK(BM_HostStateEncodeDecode);

void BM_GuestKeysEncodeDecode(benchmark::State &state)
{
    encodeDecode(state, GuestKeys{777, {bitW, bitW, bitW | bitFire, 0, 0, bitA, bitA, bitD}});
}
BENCHMARK(BM_GuestKeysEncodeDecode);

/// A host's answer to a discovery query, with a name of a usual length; goal under 1 us.
void BM_DiscoveryAnswerEncodeDecode(benchmark::State &state)
{
    const DiscoveryMessage answer
        = DiscoveryAnswer{protocolVersion, defaultPort, u"living-room-pc"};
    state.counters["packet_bytes"] = double(roundTrips(
        state, answer, [](const DiscoveryMessage &m) { return encodeDiscovery(m); },
        [](const std::vector<std::uint8_t> &p) { return decodeDiscovery(p); }));
}
BENCHMARK(BM_DiscoveryAnswerEncodeDecode);

} // namespace

BENCHMARK_MAIN();
