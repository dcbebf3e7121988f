// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/NetMatch.h"
#include "net/PortMapper.h"
#include "netplay/NetLink.h"

#include <QStringList>

namespace tarnwick {

/// The host's side: it runs the rules as ever, with Player 2's keys from the guest, and sends
/// its screens and every tick's state. Player 2's setup screen waits for the guest's name.
class HostLink : public NetLink
{
    Q_OBJECT
public:
    HostLink(FlowWindow &flowWindow, std::unique_ptr<net::Session> session);

    void player2Next() override;
    void screenShown(Screen screen) override;
    void playTick() override;
    void soundStarted(const std::string &fileName) override;

    bool guestReady() const { return ready; }
    void windowClosing() override;

    /// The router is asked to forward the port (UPnP): the caption names the internet address
    /// once it does; a refusal is one line on standard error, and hosting goes on.
    void forwardPort(std::unique_ptr<net::RouterPort> router);
    /// The host's addresses the caption names (tests give their own; else every IPv4
    /// address of this computer's networks, loopback aside).
    void setAddresses(const QStringList &addresses)
    {
        localAddresses = addresses;
        showWaiting();
    }

signals:
    /// A host tick used the guest's keys of this guest tick (fresh: new in this tick); a tick
    /// that caught up a late one tells of both.
    void keysApplied(std::uint32_t sequence, bool fresh);

protected:
    QString peerName() const override;
    /// The guest is gone: its match ends with the message, and hosting goes on for the next.
    void peerGone(const QString &message) override;

private:
    void received(const net::Message &message);
    void showWaiting() override;
    void sendScreen(Screen screen);

    std::unique_ptr<net::RouterPort> routerPort;
    QStringList localAddresses;
    QString internetAddress;
    net::KeyFeed feed;
    QString guestName;
    bool ready = false;
    /// A guest holds the seat: its Exit Game and the disconnect that follows can come in one
    /// read of the socket, and only the first of them is news.
    bool seated = false;
    std::uint32_t ticks = 0;
    net::TickSound tickSound = net::TickSound::none;
};

} // namespace tarnwick
