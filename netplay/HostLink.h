// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/NetMatch.h"
#include "netplay/NetLink.h"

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

signals:
    /// A host tick used the guest's keys of this guest tick (fresh: new in this tick); a tick
    /// that caught up a late one tells of both.
    void keysApplied(std::uint32_t sequence, bool fresh);

protected:
    QString peerName() const override;

private:
    void received(const net::Message &message);
    void showWaiting() override;
    void sendScreen(Screen screen);

    net::KeyFeed feed;
    QString guestName;
    bool ready = false;
    std::uint32_t ticks = 0;
    net::TickSound tickSound = net::TickSound::none;
};

} // namespace tarnwick
