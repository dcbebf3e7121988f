// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/DiscoveryAnswers.h"

#include "net/Discovery.h"
#include "net/Protocol.h"

#include <chrono>
#include <enet/enet.h>
#include <map>
#include <mutex>
#include <vector>

namespace tarnwick::net {

namespace {

// Answers discovery queries from inside ENet's receive path. answerDiscovery encodes the answer
// once, files it with a fresh budget under the ENet host and then sets the hook; intercept looks
// that entry up for a query and sends the stored bytes back to the sender. The map is shared by
// all hosts and touched only under answerersLock. stopAnsweringDiscovery has to run before the
// ENet host is destroyed, because it still writes to it.
struct Answerer
{
    std::vector<std::uint8_t> answer; ///< the same bytes for every query
    AnswerBudget budget;
};

// ENet's hook has no room for our own pointer, so the answerers are found by their host.
std::mutex answerersLock;
std::map<const ENetHost *, Answerer> answerers;

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int intercept(ENetHost *host, ENetEvent *)
{
    const std::span<const std::uint8_t> datagram(host->receivedData, host->receivedDataLength);
    // 0 leaves the datagram to ENet, 1 marks it as consumed.
    if (!isDiscovery(datagram))
        return 0;
    const DecodedDiscovery decoded = decodeDiscovery(datagram);
    if (!decoded.message || !std::holds_alternative<DiscoveryQuery>(*decoded.message))
        return 1;
    std::lock_guard<std::mutex> hold(answerersLock);
    const auto it = answerers.find(host);
    if (it == answerers.end() || !it->second.budget.take(steadyMs()))
        return 1;
    ENetBuffer buffer;
    // The buffer only points into the map's entry, so the lock must be held until the send is
    // done.
    buffer.data = it->second.answer.data();
    buffer.dataLength = it->second.answer.size();
    enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    return 1;
}

} // namespace

void answerDiscovery(Endpoint &endpoint, const std::u16string &name)
{
    if (!endpoint.isHost() || !endpoint.enetHost)
        return;
    const DiscoveryAnswer answer{protocolVersion, endpoint.port(), gameName(name)};
    {
        std::lock_guard<std::mutex> hold(answerersLock);
        // A second call for the same host replaces the stored bytes and starts with a full budget.
        answerers.insert_or_assign(
            endpoint.enetHost, Answerer{encodeDiscovery(answer), AnswerBudget()});
    }
    endpoint.enetHost->intercept = intercept;
}

void stopAnsweringDiscovery(const Endpoint &endpoint)
{
    if (!endpoint.enetHost)
        return;
    endpoint.enetHost->intercept = nullptr;
    std::lock_guard<std::mutex> hold(answerersLock);
    answerers.erase(endpoint.enetHost);
}

} // namespace tarnwick::net
