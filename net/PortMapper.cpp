// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "net/PortMapper.h"

#include <QMetaObject>
#include <arpa/inet.h>
#include <chrono>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnwick::net {

namespace {

constexpr const char *mappingName = "Tarnwick";
constexpr const char *protocolName = "UDP";
/// UPnP's "the port is forwarded to another computer already".
constexpr int conflictInMappingEntry = 718;
/// UPnP's "this router keeps mappings only until they are removed": it takes only a lease of 0.
constexpr int onlyPermanentLeasesSupported = 725;

/// Whether the search's multicast group has a route: without one, miniupnpc's search only
/// prints its failed sends on the error output.
bool canReachSearchGroup()
{
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(1900);
    ::inet_pton(AF_INET, "239.255.255.250", &group.sin_addr);
    // A datagram socket's connect sends nothing: it only looks the route up.
    const bool routed
        = ::connect(probe, reinterpret_cast<const sockaddr *>(&group), sizeof group) == 0;
    ::close(probe);
    return routed;
}

std::string upnpError(int code)
{
    const char *text = strupnperror(code);
    return text ? std::string(text) : "error " + std::to_string(code);
}

} // namespace

struct PortMapper::Router
{
    UPNPUrls urls{};
    IGDdatas data{};
    char lanAddress[64] = {};
    bool found = false;
    ~Router()
    {
        if (found)
            FreeUPNPUrls(&urls);
    }
};

PortMapper::PortMapper(std::uint16_t mappedPort, int searchWaitMs, std::uint32_t lease)
    : port(mappedPort), searchMs(searchWaitMs), leaseSeconds(lease)
{ }

PortMapper::~PortMapper()
{
    remove();
}

PortMapper::Result PortMapper::add()
{
    Result result;
    const std::string portText = std::to_string(port);
    if (!canReachSearchGroup()) {
        result.message = "no network here to search for a router on";
        return result;
    }
    int error = 0;
    // "" rather than null: no minissdpd socket is asked, only the network itself.
    UPNPDev *devices = upnpDiscover(searchMs, nullptr, "", UPNP_LOCAL_PORT_ANY, 0, 2, &error);
    if (!devices) {
        result.message = "no router on this network answered a UPnP search";
        return result;
    }
    auto found = std::make_unique<Router>();
    const int kind = UPNP_GetValidIGD(
        devices, &found->urls, &found->data, found->lanAddress, sizeof found->lanAddress);
    freeUPNPDevlist(devices);
    found->found = kind != 0;
    if (kind == 0 || kind == 3) {
        result.message = "no UPnP router (IGD) on this network";
        return result;
    }
    char external[40] = {};
    const bool told
        = UPNP_GetExternalIPAddress(found->urls.controlURL, found->data.first.servicetype, external)
            == UPNPCOMMAND_SUCCESS
        && external[0] != '\0';
    if (kind != 1) {
        // miniupnpc also says "not connected" of a router whose own internet address is a
        // private one: a second router stands before it, and a mapping here reaches nobody.
        result.message = told ? "the router's own internet address " + std::string(external)
                + " is not a public one (is there a second router before it?)"
                              : "the router says it is not connected to the internet";
        return result;
    }
    router = std::move(found);
    int added = askToForward(leaseSeconds);
    if (added == onlyPermanentLeasesSupported && leaseSeconds != 0) {
        leaseSeconds = 0;
        added = askToForward(0);
    }
    if (added != UPNPCOMMAND_SUCCESS) {
        router.reset();
        result.message = added == conflictInMappingEntry
            ? "the router forwards UDP port " + portText + " to another computer already"
            : "the router did not forward UDP port " + portText + " (" + upnpError(added) + ")";
        return result;
    }
    if (told)
        result.externalAddress = external;
    result.mapped = true;
    result.leaseSeconds = leaseSeconds;
    return result;
}

int PortMapper::askToForward(std::uint32_t lease)
{
    const std::string portText = std::to_string(port);
    const std::string leaseText = std::to_string(lease);
    return UPNP_AddPortMapping(router->urls.controlURL, router->data.first.servicetype,
        portText.c_str(), portText.c_str(), router->lanAddress, mappingName, protocolName, nullptr,
        leaseText.c_str());
}

bool PortMapper::renew(std::string &why)
{
    if (!router) {
        why = "no mapping to renew";
        return false;
    }
    // Asking again for the same mapping is how a lease is extended.
    const int renewed = askToForward(leaseSeconds);
    if (renewed == UPNPCOMMAND_SUCCESS)
        return true;
    why = "the router did not renew the forwarding of UDP port " + std::to_string(port) + " ("
        + upnpError(renewed) + ")";
    return false;
}

bool PortMapper::remove()
{
    if (!router)
        return true;
    const std::string portText = std::to_string(port);
    const int removed = UPNP_DeletePortMapping(router->urls.controlURL,
        router->data.first.servicetype, portText.c_str(), protocolName, nullptr);
    router.reset();
    return removed == UPNPCOMMAND_SUCCESS;
}

RouterPort::RouterPort(
    std::uint16_t port, QObject *parent, int searchMs, std::uint32_t leaseSeconds)
    : QObject(parent), mapper(std::make_unique<PortMapper>(port, searchMs, leaseSeconds))
{
    worker = std::thread([this] {
        const PortMapper::Result result = mapper->add();
        QMetaObject::invokeMethod(
            this, [this, result] { finished(result); }, Qt::QueuedConnection);
        if (result.mapped && result.leaseSeconds != 0)
            keepRenewing(result.leaseSeconds);
    });
}

void RouterPort::keepRenewing(std::uint32_t leaseSeconds)
{
    // Half the lease leaves the other half to retry in; after a failure, a quarter, so that
    // one lost answer does not let the mapping lapse.
    const auto half = std::chrono::milliseconds(leaseSeconds) * 500;
    auto wait = half;
    bool told = false;
    std::unique_lock lock(stopMutex);
    while (!stopWake.wait_for(lock, wait, [this] { return stopping; })) {
        lock.unlock();
        std::string why;
        const bool renewed = mapper->renew(why);
        wait = renewed ? half : half / 2;
        if (!renewed && !told) {
            told = true;
            QMetaObject::invokeMethod(
                this,
                [this, why] {
                    if (!closed)
                        emit renewalFailed(QString::fromStdString(why));
                },
                Qt::QueuedConnection);
        }
        lock.lock();
    }
}

RouterPort::~RouterPort()
{
    close();
}

void RouterPort::close()
{
    if (closed)
        return;
    closed = true;
    {
        const std::lock_guard lock(stopMutex);
        stopping = true;
    }
    stopWake.notify_all();
    if (worker.joinable())
        worker.join();
    mapper.reset();
    mapped = false;
}

void RouterPort::finished(const PortMapper::Result &result)
{
    if (closed)
        return;
    mapped = result.mapped;
    external = QString::fromStdString(result.externalAddress);
    if (mapped)
        emit opened(external);
    else
        emit failed(QString::fromStdString(result.message));
}

} // namespace tarnwick::net
