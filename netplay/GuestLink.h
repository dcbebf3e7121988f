// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/NetMatch.h"
#include "netplay/NetLink.h"

namespace tarnwick {

/// The guest's side: Player 2 only. It names itself on Player 2's screen, then follows the
/// host's screens and draws each of the host's states; its own tank answers its keys at once.
class GuestLink : public NetLink
{
    Q_OBJECT
public:
    GuestLink(
        FlowWindow &flowWindow, std::unique_ptr<net::Session> session, const QString &address);

    void introNext() override;
    void player2Next() override;
    void screenShown(Screen screen) override;
    void playTick() override;
    /// A pad here plays the guest's player, as the keys W A S D and 1 do.
    bool padsPlayPlayer2Only() const override { return true; }

signals:
    /// A guest tick sent its keys under this number.
    void keysSent(std::uint32_t sequence, std::uint8_t keys);

protected:
    QString peerName() const override;
    QString lostMessage(net::LostReason reason, const QString &detail) const override;

private:
    void received(const net::Message &message);
    void showState(const net::HostState &state);
    void follow(const net::ScreenChange &change);
    void showWaiting() override;

    net::Prediction prediction;
    net::StateMailbox states;
    QString hostAddress;
    std::uint16_t hostPort; ///< kept: the session forgets it once the host is lost
    QString hostName;
    bool joined = false;
};

} // namespace tarnwick
