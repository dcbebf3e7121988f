// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "netplay/NetLink.h"

#include "match/MatchRules.h"
#include "screens/GameHost.h"
#include "screens/NameLimit.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"

namespace tarnwick {

// Ties one network session to the main window's flow. The session's signals drive it: a connection
// refreshes the waiting caption, and a loss, like the other side's exit message, runs into
// peerGone, which closes the link and hands the window back to local play. Player 2's kind is
// locked here and unlocked in peerGone. The flags asked and gone keep a request from being echoed
// and an ending from running twice.
NetLink::NetLink(FlowWindow &flowWindow, std::unique_ptr<net::Session> session)
    : LocalFlow(flowWindow), link(std::move(session))
{
    // Player 2 is a human at the other end on both sides.
    SetupScreen &p2 = window.setupScreen(2);
    p2.chooseHuman();
    p2.setKindEnabled(false);
    connect(link.get(), &net::Session::connected, this, [this] { showWaiting(); });
    connect(link.get(), &net::Session::lost, this,
        [this](net::LostReason reason, const QString &detail) {
            peerGone(lostMessage(reason, detail));
        });
}

QString NetLink::lostMessage(net::LostReason reason, const QString &detail) const
{
    return net::lostText(peerName(), reason, detail);
}

NetLink::~NetLink() = default;

void NetLink::windowClosing()
{
    link->send(net::Control{net::ControlAction::exitGame});
    link->close();
}

void NetLink::peerGone(const QString &message)
{
    // An exit message and a lost signal can both report the same ending; only the first is acted
    // on.
    if (gone)
        return;
    gone = true;
    link->close();
    // Read before the timer stops, since the answer also decides whether the game-over screen
    // follows the message.
    const bool playing = window.playScreen().timerEnabled();
    if (playing)
        window.host().setPlayTimerEnabled(false);
    SetupScreen &p2 = window.setupScreen(2);
    p2.setNetCaption(QString());
    p2.setKindEnabled(true);
    p2.setNameEnabled(true);
    window.host().showError(message.toStdString());
    if (playing)
        window.ShowScreen(Screen::Over);
    window.playLocally();
}

void NetLink::showAsked(Screen screen)
{
    // The flag covers just this call, so newGameShown, when reached through it, sends no request
    // back.
    asked = true;
    window.ShowScreen(screen);
    asked = false;
}

void NetLink::followControl(net::ControlAction action)
{
    if (action == net::ControlAction::newGame && window.overShown())
        showAsked(Screen::Intro);
    else if (action == net::ControlAction::exitGame)
        peerGone(net::lostText(peerName(), net::LostReason::left, {}));
}

void NetLink::newGameShown()
{
    showWaiting();
    if (!showingAsked())
        link->send(net::Control{net::ControlAction::newGame});
}

std::u16string toWire(const QString &name)
{
    // Whole characters as a reader sees them, as the name boxes keep them.
    return net::wireName(wholeCharactersWithin(name, int(net::nameUnits)).toStdU16String());
}

QString fromWire(const std::u16string &name)
{
    return QString::fromStdU16String(name);
}

} // namespace tarnwick
