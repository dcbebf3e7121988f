// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A hostile peer for the network tests, a process of its own so that its flood costs the
// game under test nothing: raw UDP, scripted ENet clients, or a fake host. Every mode sends to
// 127.0.0.1 only, at a bounded rate, for a bounded time.
//   hostile_peer MODE PORT SECONDS     against a host on PORT
//   hostile_peer fakehost-MODE 0 SECONDS  a host on a free port, printed on the first line
#include "net/Protocol.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <enet/enet.h>
#include <netinet/in.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tarnwick::net;

namespace {

// Plays a badly behaved peer on the local machine, its behaviour picked by the mode's name. main
// starts ENet and hands the mode to rawUdp, fakeHost or enetClient. The last two share serve,
// which runs the event loop and calls the mode's own functions once a peer has connected and on
// each turn after that. Floods are paced by comparing the number sent with the number due since
// the start, so they keep their rate although the sleeps are uneven.
constexpr int datagramsPerSecond = 10000;
// Also the size of rawUdp's buffer, so no length chosen there may exceed it.
constexpr std::size_t oversizedBytes = 4000;
// Just below ENet's default limit of 32 MiB for one packet; enet_peer_send refuses anything above
// it.
constexpr std::size_t bigPacketBytes = 30 * 1024 * 1024;
// Must stay within the 64 peers of the client that sends them, as each request occupies one.
constexpr int halfOpenEachSecond = 24;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Calls send(i) for i = 0, 1, ... at the rate, until the seconds are over.
template <typename Send> void atRate(double seconds, int perSecond, Send send)
{
    const Clock::time_point start = Clock::now();
    long sent = 0;
    while (secondsSince(start) < seconds) {
        // Counted from the start and not from the last turn, so a long sleep is made up for. After
        // 3 ms at 10000 a second 30 are due; if 12 have gone out, 18 follow at once.
        const long due = static_cast<long>(secondsSince(start) * perSecond);
        while (sent < due)
            send(sent++);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int rawUdp(const std::string &mode, std::uint16_t port, double seconds)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A fixed seed, so each run sends the same lengths and bytes in the same order.
    std::mt19937 dice(7);
    std::vector<std::uint8_t> bytes(oversizedBytes);
    atRate(seconds, datagramsPerSecond, [&](long) {
        // Stays zero for "empty", which sends datagrams without any content.
        std::size_t length = 0;
        if (mode == "random")
            length = 1 + dice() % 200;
        else if (mode == "oversized")
            length = oversizedBytes;
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<std::uint8_t>(dice());
        // The result is not looked at, so a datagram the system turns down still counts towards
        // the rate.
        sendto(fd, bytes.data(), length, 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
    });
    close(fd);
    return 0;
}

void sendOn(ENetPeer *peer, const std::vector<std::uint8_t> &bytes, bool reliable)
{
    // ENet copies the bytes here, so the caller's vector may be a temporary.
    ENetPacket *packet
        = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // Reliable packets use channel 0 and the others channel 1, which is why the hosts and
    // connections here ask for two channels. ENet takes over the packet only when the send
    // succeeds; otherwise it must be destroyed here.
    if (packet && enet_peer_send(peer, reliable ? 0 : 1, packet) != 0)
        enet_packet_destroy(packet);
}

/// Services the host for the seconds; each connected peer gets what onConnect and onTick
/// send (onTick about every millisecond).
template <typename OnConnect, typename OnTick>
void serve(ENetHost *host, double seconds, OnConnect onConnect, OnTick onTick)
{
    const Clock::time_point start = Clock::now();
    // Null until a connection stands, which keeps onTick from running before onConnect. One
    // pointer is enough, as both callers create a host with room for a single peer.
    ENetPeer *peer = nullptr;
    ENetEvent event;
    while (secondsSince(start) < seconds) {
        // The wait of up to 1 ms for an event sets the pace of the outer loop; the inner one
        // empties what has queued up.
        while (enet_host_service(host, &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                peer = event.peer;
                onConnect(peer);
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // Any Join is accepted, whatever version it names, so that a real guest gets past
                // the greeting with the fake host.
                if (Decoded d = decode({event.packet->data, event.packet->dataLength});
                    d.message && std::holds_alternative<Join>(*d.message) && peer)
                    sendOn(peer, encode(Accept{}), true);
                // A received packet belongs to the receiver, whether or not it could be decoded.
                enet_packet_destroy(event.packet);
            }
        }
        if (peer)
            onTick(peer, secondsSince(start));
        // Sends what the callbacks have queued now, not at the next service call.
        enet_host_flush(host);
    }
}

int enetClient(const std::string &mode, std::uint16_t port, double seconds)
{
    ENetAddress target{};
    enet_address_set_host_ip(&target, "127.0.0.1");
    target.port = port;
    if (mode == "halfopen") {
        // Connection requests that are never answered: the host's replies go unread.
        ENetHost *client = enet_host_create(nullptr, 64, 2, 0, 0);
        const Clock::time_point start = Clock::now();
        for (int round = 0; secondsSince(start) < seconds; ++round) {
            if (round > 0) {
                // Destroying the host resets its peers without a word to the other side, so the
                // old requests stay open there while a new socket makes the next ones.
                enet_host_destroy(client);
                client = enet_host_create(nullptr, 64, 2, 0, 0);
            }
            for (int i = 0; i < halfOpenEachSecond; ++i)
                enet_host_connect(client, &target, 2, protocolVersion);
            // Connecting only queues a request. This loop never services the client, so the flush
            // is what sends it.
            enet_host_flush(client);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        enet_host_destroy(client);
        return 0;
    }
    ENetHost *client = enet_host_create(nullptr, 1, 2, 0, 0);
    enet_host_connect(client, &target, 2, protocolVersion);
    double lastBeat = 0;
    serve(
        client, seconds,
        [&](ENetPeer *peer) {
            // The connection itself carries the right version and only the Join inside it is
            // wrong, so the host has to judge the message.
            if (mode == "otherjoin")
                sendOn(peer, encode(Join{protocolVersion + 1}), true);
            else if (mode == "bigpacket")
                sendOn(peer, std::vector<std::uint8_t>(bigPacketBytes, 8), true);
        },
        [&](ENetPeer *peer, double now) {
            // Four a second, and never a Join: the peer keeps talking without asking to play.
            if (mode == "heartbeats" && now - lastBeat >= 0.25) {
                lastBeat = now;
                sendOn(peer, encode(Heartbeat{}), false);
            }
        });
    enet_host_destroy(client);
    return 0;
}

int fakeHost(const std::string &mode, double seconds)
{
    ENetAddress bind{};
    enet_address_set_host_ip(&bind, "127.0.0.1");
    ENetHost *host = enet_host_create(&bind, 1, 2, 0, 0);
    if (!host)
        return 1;
    ENetAddress bound{};
    // The address was bound with port zero, so the system chose one and only the socket knows
    // which.
    enet_socket_get_address(host->socket, &bound);
    std::printf("%u\n", unsigned(bound.port));
    // Output to a pipe is buffered; without the flush the reader would wait for the port until
    // this process ends.
    std::fflush(stdout);
    HostState state;
    long sent = 0;
    double started = -1;
    serve(
        host, seconds,
        [&](ENetPeer *peer) {
            if (mode == "fakehost-bigpacket")
                sendOn(peer, std::vector<std::uint8_t>(bigPacketBytes, 6), true);
        },
        [&](ENetPeer *peer, double now) {
            if (mode != "fakehost-states")
                return;
            // The count starts at the first turn with a peer. Counted from the start of serve, a
            // guest arriving after 2 seconds would get 20000 states at once.
            if (started < 0)
                started = now;
            for (const long due = static_cast<long>((now - started) * datagramsPerSecond);
                 sent < due; ++sent) {
                // Starts at 1 and rises with every state, so each one counts as newer than the
                // last.
                state.tick = static_cast<std::uint32_t>(sent + 1);
                state.p1X = static_cast<std::int16_t>(sent % 400);
                sendOn(peer, encode(state), false);
            }
        });
    enet_host_destroy(host);
    return 0;
}

} // namespace

// Returns 2 for a wrong call or when ENet does not start, 1 when the socket or the fake host
// cannot be made, and 0 once the time is up. PORT must be a number for the fake hosts too, though
// they do not use it.
int main(int argc, char **argv)
{
    if (argc != 4 || enet_initialize() != 0) {
        std::fprintf(stderr, "usage: hostile_peer MODE PORT SECONDS\n");
        return 2;
    }
    const std::string mode = argv[1];
    const auto port = static_cast<std::uint16_t>(std::stoul(argv[2]));
    const double seconds = std::stod(argv[3]);
    int status = 2;
    // A name not known here ends up in enetClient, which then connects and sends nothing of its
    // own.
    if (mode == "empty" || mode == "random" || mode == "oversized")
        status = rawUdp(mode, port, seconds);
    else if (mode.starts_with("fakehost-"))
        status = fakeHost(mode, seconds);
    else
        status = enetClient(mode, port, seconds);
    enet_deinitialize();
    return status;
}
