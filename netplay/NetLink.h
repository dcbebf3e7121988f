// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Session.h"
#include "screens/GameFlow.h"

#include <QString>
#include <memory>
#include <string>

namespace tarnwick {

/// Network play's part in the main window's flow: the local game's steps, but where the
/// other computer takes part. HostLink and GuestLink are the two sides.
class NetLink : public LocalFlow
{
    Q_OBJECT
public:
    NetLink(FlowWindow &flowWindow, std::unique_ptr<net::Session> session);
    ~NetLink() override;

    /// The main window is closing: the other side is told, the connection ends.
    void windowClosing() override;

    net::Session &session() const { return *link; }

protected:
    /// The other side is gone: a running match ends, the message names who left, the
    /// game-over screen follows, and the window plays the local game from then on (the host
    /// goes on hosting instead).
    virtual void peerGone(const QString &message);
    /// The message for the other side lost for this reason.
    virtual QString lostMessage(net::LostReason reason, const QString &detail) const;
    /// Who the other side is, as the message of its leaving names it.
    virtual QString peerName() const = 0;
    /// Runs a switch the other side asked for, without telling it back.
    void showAsked(Screen screen);
    bool showingAsked() const { return asked; }
    /// Player 2's caption says what this side waits for.
    virtual void showWaiting() = 0;
    /// The other side's New Game (taken on the game-over screen) or Exit.
    void followControl(net::ControlAction action);
    /// The intro is back: the caption says what is awaited, and the other side is asked to a
    /// new game unless it asked first.
    void newGameShown();

    std::unique_ptr<net::Session> link;

private:
    bool asked = false;
    bool gone = false;
};

/// A name from a setup screen as it goes on the wire, and back.
std::u16string toWire(const QString &name);
QString fromWire(const std::u16string &name);

} // namespace tarnwick
