// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "netplay/GuestLink.h"

#include "match/ErrorTrap.h"
#include "match/MatchRules.h"
#include "match/ReadKeys.h"
#include "screens/GameHost.h"
#include "screens/LoadingScreen.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"

namespace tarnwick {

// Runs the guest's end of a network match: messages from the session change the screens or wait in
// a mailbox for the next play tick. Before a match, Player 2's Next sends the name once, and from
// then on the host's screen changes lead. During a match, a tick first corrects the prediction
// with a host state, if one has come, then applies its own keys and sends them. Coming back to the
// intro clears joined, so that a name can be sent again.
GuestLink::GuestLink(
    FlowWindow &flowWindow, std::unique_ptr<net::Session> session, const QString &address)
    : NetLink(flowWindow, std::move(session)), hostAddress(address), hostPort(link->hostPort())
{
    showWaiting();
    connect(link.get(), &net::Session::received, this, &GuestLink::received);
    connect(
        link.get(), &net::Session::refused, this, [this](const QString &text) { peerGone(text); });
}

// The host's name comes with its first screen change; until then the address stands in for it.
QString GuestLink::peerName() const
{
    return hostName.isEmpty() ? tr("Player 1 (the host at %1)").arg(hostAddress)
                              : net::peerLabel(hostName, tr("Player 1"));
}

QString GuestLink::lostMessage(net::LostReason reason, const QString &detail) const
{
    // Only an unreachable host needs the address and port spelled out; the base class words the
    // other reasons. A detail of "timed out" gives "could not be reached (timed out).", and an
    // empty one leaves no brackets.
    if (reason != net::LostReason::unreachable)
        return NetLink::lostMessage(reason, detail);
    return QStringLiteral("The host at %1, UDP port %2, could not be reached%3. Check the "
                          "address, and that UDP port %2 is open on the host's firewall (and "
                          "forwarded by its router, from the internet).")
        .arg(hostAddress)
        .arg(hostPort)
        .arg(detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
}

void GuestLink::showWaiting()
{
    // The connection is tested before joined, so a guest that is not connected reads "Joining"
    // even if its name was already sent.
    SetupScreen &p2 = window.setupScreen(2);
    if (!link->isConnected())
        p2.setNetCaption(tr("Joining the host at %1...").arg(hostAddress));
    else if (joined)
        p2.setNetCaption(tr("Waiting for Player 1 to start the match..."));
    else
        p2.setNetCaption(tr("Joined: type your name, then Next."));
}

void GuestLink::introNext()
{
    // The guest plays Player 2 only.
    window.host().PlayWav(std::string(shotSound));
    window.ShowScreen(Screen::Player2);
}

void GuestLink::player2Next()
{
    // Its name goes to the host, whose Next starts the match.
    if (!link->isConnected() || joined)
        return;
    SetupScreen &p2 = window.setupScreen(2);
    // Set before the send and tested above, this lets one name go out per game however often Next
    // is pressed. The name field is locked with it, so the screen keeps showing what the host was
    // sent.
    joined = true;
    p2.setNameEnabled(false);
    link->send(net::Ready{toWire(p2.playerName())});
    window.host().PlayWav(std::string(shotSound));
    showWaiting();
}

void GuestLink::received(const net::Message &message)
{
    if (const auto *change = std::get_if<net::ScreenChange>(&message)) {
        follow(*change);
    } else if (const auto *state = std::get_if<net::HostState>(&message)) {
        // Outside a running match a state is dropped. Within one it is only stored here, and
        // playTick shows it, so the picture changes at ticks and not whenever a packet arrives.
        if (window.playScreen().timerEnabled())
            states.put(*state);
    } else if (const auto *control = std::get_if<net::Control>(&message)) {
        followControl(control->action);
    }
}

void GuestLink::follow(const net::ScreenChange &change)
{
    // Taken from every screen change, whichever screen it names, since peerName and the play
    // screen both use it.
    hostName = fromWire(change.player1Name);
    switch (change.screen) {
    case Screen::Loading:
        showAsked(Screen::Loading);
        // The host's loading screen ends the wait, not this one's timer.
        window.loadingScreen().stopTimer();
        break;
    case Screen::Play:
        window.matchVars().strPlayers = "HH";
        showAsked(Screen::Play);
        window.playScreen().setPlayerNames(hostName, fromWire(change.player2Name));
        // Predictions and states left from the last match must not correct the new one, so both
        // start empty.
        prediction.reset();
        states.clear();
        break;
    case Screen::Over:
        window.host().setPlayTimerEnabled(false);
        // The host's final bars replace the predicted ones before the Over screen comes up, so
        // both players see the same result.
        window.matchVars().shpP1TOPWidth = change.p1Bar;
        window.matchVars().shpP2TOPWidth = change.p2Bar;
        window.playScreen().syncHealthBars(window.matchVars());
        showAsked(Screen::Over);
        break;
    default:
        // The decoder gives no other screen.
        break;
    }
}

void GuestLink::showState(const net::HostState &state)
{
    GameHost &host = window.host();
    // The correction works on the same MatchVars that the tick then moves on with its own keys, so
    // it has to come first.
    prediction.correct(window.matchVars(), host, state);
    if (state.sound == net::TickSound::shot)
        host.PlayWav(std::string(shotSound));
    else if (state.sound == net::TickSound::hit)
        host.PlayWav(std::string(hitSound));
}

void GuestLink::screenShown(Screen screen)
{
    if (screen != Screen::Intro)
        return;
    // Name and flag are released together: with joined still set, player2Next would ignore the new
    // game's Next.
    joined = false;
    window.setupScreen(2).setNameEnabled(true);
    newGameShown();
}

void GuestLink::playTick()
{
    MatchVars &v = window.matchVars();
    GameHost &host = window.host();
    // The host's newest state since the last tick, then this tick's own keys: one picture.
    if (const std::optional<net::HostState> state = states.take())
        showState(*state);
    // F1 and F2 act on this window; Esc asks the host, which decides, to end the match.
    trapErrors(host, [&] { readToggleKeys(v, host); });
    // The guest's match runs on after this request; it ends when the host answers with the Over
    // screen.
    if (v.intKeys[vkEscape] != 0)
        link->send(net::Control{net::ControlAction::endMatch});
    const std::uint8_t keys = net::heldKeyBits(v);
    // The prediction applies the keys here and numbers the packet. The signal below carries the
    // same number, which the host's keysApplied also reports, so the two can be matched.
    const net::GuestKeys packet = prediction.tick(v, host, keys);
    link->send(packet);
    emit keysSent(packet.sequence, keys);
    host.DrawField();
    window.playScreen().syncHealthBars(v);
}

} // namespace tarnwick
