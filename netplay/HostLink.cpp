// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "netplay/HostLink.h"

#include "net/Reach.h"

#include "match/ErrorTrap.h"
#include "match/MatchRules.h"
#include "match/PlayTick.h"
#include "match/ReadKeys.h"
#include "screens/GameHost.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <cstdio>

namespace tarnwick {

namespace {

std::vector<std::string> toStrings(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

/// This computer's IPv4 addresses on its networks: where a guest may find the host.
QStringList networkAddresses()
{
    QStringList addresses;
    const auto all = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : all) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses.append(address.toString());
    }
    return addresses;
}

/// The caption's and the router's wording in the player's language.
std::string reachTexts(const char *english)
{
    return QCoreApplication::translate(net::reachTextContext, english).toStdString();
}

} // namespace

HostLink::HostLink(FlowWindow &flowWindow, std::unique_ptr<net::Session> session)
    : NetLink(flowWindow, std::move(session)), localAddresses(networkAddresses())
{
    window.setupScreen(2).setNameEnabled(false);
    showWaiting();
    connect(link.get(), &net::Session::connected, this, [this] { seated = true; });
    connect(link.get(), &net::Session::received, this, &HostLink::received);
    connect(link.get(), &net::Session::guestRefused, this,
        [this](const QString &text) { window.host().showError(text.toStdString()); });
}

void HostLink::soundStarted(const std::string &fileName)
{
    tickSound = fileName == hitSound ? net::TickSound::hit
        : fileName == shotSound      ? net::TickSound::shot
                                     : tickSound;
}

QString HostLink::peerName() const
{
    return net::peerLabel(guestName, tr("Player 2"));
}

void HostLink::showWaiting()
{
    SetupScreen &p2 = window.setupScreen(2);
    if (ready)
        p2.setNetCaption(tr("%1 is ready.").arg(guestName));
    else if (link->isConnected())
        p2.setNetCaption(tr("Player 2 has joined, waiting for a name..."));
    else
        p2.setNetCaption(QString::fromStdString(net::waitingCaption(
            toStrings(localAddresses), link->port(), internetAddress.toStdString(), reachTexts)));
}

void HostLink::forwardPort(std::unique_ptr<net::RouterPort> router)
{
    routerPort = std::move(router);
    connect(routerPort.get(), &net::RouterPort::opened, this, [this](const QString &address) {
        internetAddress = address;
        showWaiting();
    });
    // A lease the router did not renew lapses soon: the same one line, and hosting goes on.
    const auto sayNoPort = [this](const QString &why) {
        std::fprintf(stderr, "%s\n",
            net::routerFailureLine(why.toStdString(), link->port(), reachTexts).c_str());
    };
    connect(routerPort.get(), &net::RouterPort::failed, this, sayNoPort);
    connect(routerPort.get(), &net::RouterPort::renewalFailed, this, sayNoPort);
}

void HostLink::windowClosing()
{
    NetLink::windowClosing();
    if (routerPort)
        routerPort->close();
}

void HostLink::peerGone(const QString &message)
{
    if (!seated)
        return;
    seated = false;
    // The seat is free again: a new guest joins as at the start, for the next match.
    link->freeSeat();
    const bool playing = window.playScreen().timerEnabled();
    if (playing)
        window.host().setPlayTimerEnabled(false);
    ready = false;
    guestName.clear();
    feed.reset();
    showWaiting();
    window.host().showError(
        (message + QStringLiteral(" Hosting goes on: a new Player 2 can join for the next match."))
            .toStdString());
    if (playing)
        window.ShowScreen(Screen::Over);
}

void HostLink::player2Next()
{
    // The match waits for the guest's name.
    if (ready)
        LocalFlow::player2Next();
}

void HostLink::received(const net::Message &message)
{
    if (const auto *named = std::get_if<net::Ready>(&message)) {
        guestName = fromWire(named->name);
        ready = true;
        window.setupScreen(2).showRemotePlayer(guestName);
        showWaiting();
    } else if (const auto *keys = std::get_if<net::GuestKeys>(&message)) {
        feed.receive(*keys);
    } else if (const auto *control = std::get_if<net::Control>(&message)) {
        // The guest's Esc is read by the next tick as the host's own would be.
        if (control->action == net::ControlAction::endMatch) {
            if (window.playScreen().timerEnabled())
                keyDown(window.matchVars(), vkEscape);
        } else {
            followControl(control->action);
        }
    }
}

void HostLink::screenShown(Screen screen)
{
    if (screen == Screen::Intro) {
        // A new game: the guest names itself again before the next match.
        ready = false;
        newGameShown();
    } else if (screen == Screen::Loading) {
        sendScreen(Screen::Loading);
    } else if (screen == Screen::Play) {
        feed.reset();
        ticks = 0;
        sendScreen(Screen::Play);
    } else if (screen == Screen::Over) {
        sendScreen(Screen::Over);
    }
}

void HostLink::sendScreen(Screen screen)
{
    const MatchVars &v = window.matchVars();
    link->send(net::ScreenChange{screen, toWire(window.playScreen().playerName(1)),
        toWire(window.playScreen().playerName(2)), net::barOnWire(v.shpP1TOPWidth),
        net::barOnWire(v.shpP2TOPWidth)});
}

void HostLink::playTick()
{
    const net::KeyFeed::Step step = feed.next();
    MatchVars &v = window.matchVars();
    GameHost &rules = window.host();
    bool fire = (step.keys & net::bitFire) != 0;
    for (const auto &[sequence, keys] : step.earlier) {
        // A tick that came late moves Player 2 now, as the guest's own picture already has it;
        // its fire joins this tick's.
        net::setKeyBits(v, keys);
        trapErrors(rules, [&] { moveP2(v, rules); });
        fire = fire || (keys & net::bitFire) != 0;
    }
    net::setKeyBits(v, step.keys | (fire ? net::bitFire : 0));
    tickSound = net::TickSound::none;
    rules.playTick();
    link->send(net::captureState(v, ++ticks, step.sequence, tickSound));
    for (const auto &late : step.earlier)
        emit keysApplied(late.first, true);
    emit keysApplied(step.sequence, step.fresh);
}

} // namespace tarnwick
