// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A host's window and a guest's window in one process, joined over loopback (directly, or
// through a relay that loses and delays packets), played as two players would.
#include "match/MatchRules.h"
#include "netplay/GuestLink.h"
#include "netplay/HostLink.h"
#include "pads/GamePads.h"
#include "screens/Fonts.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"
#include "screens/widgets/PlaySurface.h"
#include "screens/widgets/ShapeWidget.h"
#include "tests/net/UdpRelay.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <map>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

constexpr int netWaitMs = 3000;
const char *const loopback = "127.0.0.1";

std::unique_ptr<RecordingWindow> newWindow()
{
    auto w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
    holdTimer(w.get(), "tmrIntro");
    holdTimer(w.get(), "tmrLoading");
    w->show();
    return w;
}

std::unique_ptr<net::Session> hostSession()
{
    std::string error;
    auto endpoint = net::Endpoint::listen(0, error, loopback);
    if (!endpoint)
        qFatal("cannot listen: %s", error.c_str());
    return std::make_unique<net::Session>(std::move(endpoint));
}

std::unique_ptr<net::Session> guestSession(std::uint16_t port)
{
    std::string error;
    auto endpoint = net::Endpoint::connect(loopback, port, error);
    if (!endpoint)
        qFatal("cannot connect: %s", error.c_str());
    return std::make_unique<net::Session>(std::move(endpoint));
}

/// The window is back to the local game: no network link is its flow any more.
/// What the host says when its guest is gone: who left and why, then that hosting goes on.
std::string hostGoesOn(const std::string &left)
{
    return left + " Hosting goes on: a new Player 2 can join for the next match.";
}

bool playsLocally(GameFlow &flow)
{
    return qobject_cast<NetLink *>(&flow) == nullptr;
}

int count(const std::vector<std::string> &list, std::string_view what)
{
    return static_cast<int>(std::count(list.begin(), list.end(), what));
}

} // namespace

class NetPlayTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> host;
    std::unique_ptr<RecordingWindow> guest;
    HostLink *hostLink = nullptr;
    GuestLink *guestLink = nullptr;
    std::unique_ptr<UdpRelay> relay;
    bool guestHasState = false; ///< a host state came since guestCaughtUp last stepped

    /// Both windows on their intros, the guest joined (through a relay when one is asked).
    void join(bool throughRelay = false, int stepTimers = true)
    {
        host = newWindow();
        auto hostSide = hostSession();
        const std::uint16_t port = hostSide->port();
        auto link = std::make_unique<HostLink>(*host, std::move(hostSide));
        hostLink = link.get();
        host->setFlow(std::move(link));
        if (throughRelay)
            relay = std::make_unique<UdpRelay>(port, 0.05, 50);
        if (stepTimers)
            holdTimer(host.get(), "tmrPlay");
        addGuest(stepTimers);
    }

    /// A guest's window on its intro, joined to the host (through the relay if there is one).
    void addGuest(bool stepTimers = true)
    {
        const std::uint16_t port = hostLink->session().port();
        guest = newWindow();
        auto guestLinkOwned = std::make_unique<GuestLink>(
            *guest, guestSession(relay ? relay->port() : port), QString::fromLatin1(loopback));
        guestLink = guestLinkOwned.get();
        guest->setFlow(std::move(guestLinkOwned));
        guestHasState = false;
        connect(
            &guestLink->session(), &net::Session::received, this, [this](const net::Message &m) {
                guestHasState = guestHasState || std::holds_alternative<net::HostState>(m);
            });
        if (stepTimers)
            holdTimer(guest.get(), "tmrPlay");
        QTRY_VERIFY_WITH_TIMEOUT(
            hostLink->session().isConnected() && guestLink->session().isConnected(), 2 * netWaitMs);
    }

    void typeName(RecordingWindow &w, int player, const QString &name)
    {
        auto *text = child<QLineEdit>(&w, player == 1 ? "txtP1" : "txtP2");
        // Inserted as typing would, within the box's limit; QTest types only ASCII keys.
        text->clear();
        text->insert(name);
    }

    /// Through the setup screens on both sides to the match; the host's Player 1 is "Ann".
    void startMatch(bool p1Computer = false)
    {
        clickAt(child(host.get(), "lblIntroPlay"));
        clickAt(child(guest.get(), "lblIntroPlay"));
        if (p1Computer)
            clickAt(child(host.get(), "lblDisP1Comp"));
        typeName(*host, 1, QStringLiteral("Ann"));
        clickAt(child(host.get(), "lblP1Play"));
        typeName(*guest, 2, QStringLiteral("Bob"));
        clickAt(child(guest.get(), "lblP2Play"));
        QTRY_VERIFY_WITH_TIMEOUT(hostLink->guestReady(), netWaitMs);
        clickAt(child(host.get(), "lblP2Play"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraLoading"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraLoading"), netWaitMs);
        host->tmrLoadingTimer();
        QCOMPARE(shownFrame(*host), QStringLiteral("fraPlay"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraPlay"), netWaitMs);
    }

    PlaySurface *field(RecordingWindow &w) { return child<PlaySurface>(&w, "picPlay"); }
    void press(RecordingWindow &w, Qt::Key key) { QTest::keyPress(field(w), key); }
    void release(RecordingWindow &w, Qt::Key key) { QTest::keyRelease(field(w), key); }

    /// Lets packets cross: a bounded wait until the guest holds the host's tick. The guest
    /// takes the host's newest state at its own tick, so its held timer is stepped once when
    /// a state has come and the picture still differs.
    bool guestCaughtUp()
    {
        const MatchVars &h = host->matchVars();
        const MatchVars &g = guest->matchVars();
        auto flying = [](const std::vector<ShotRec> &pool) {
            return std::count_if(
                pool.begin(), pool.end(), [](const ShotRec &s) { return s.Active; });
        };
        auto same = [&] {
            return g.intP1X == h.intP1X && g.intP1Y == h.intP1Y && g.intP2X == h.intP2X
                && g.intP2Y == h.intP2Y && g.shpP1TOPWidth == h.shpP1TOPWidth
                && g.shpP2TOPWidth == h.shpP2TOPWidth && flying(g.P1Shots) == flying(h.P1Shots)
                && flying(g.P2Shots) == flying(h.P2Shots);
        };
        return QTest::qWaitFor(
            [&] {
                if (!same() && guestHasState) {
                    guestHasState = false;
                    guest->tmrPlayTimer();
                }
                return same();
            },
            netWaitMs);
    }

    /// The table of a test run once from each side.
    static void onEitherSide(const char *what)
    {
        QTest::addColumn<bool>("onGuest");
        QTest::newRow(qPrintable(QStringLiteral("%1 on the host").arg(what))) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 on the guest").arg(what))) << true;
    }

    /// The host's Esc ends the match; both come to the game-over screen.
    void endByHostsEsc()
    {
        press(*host, Qt::Key_Escape);
        host->tmrPlayTimer();
        release(*host, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraOver"), netWaitMs);
    }

    /// A guest tick, then a host tick once the guest's keys are there.
    void bothTick()
    {
        QSignalSpy keys(&hostLink->session(), &net::Session::received);
        guest->tmrPlayTimer();
        QVERIFY(keys.wait(netWaitMs));
        host->tmrPlayTimer();
    }

private slots:
    void initTestCase() { registerFontStandIns(); }

    void cleanup()
    {
        guest.reset();
        host.reset();
        relay.reset();
    }

    void theHostsPlayer2WaitsForTheGuestsName()
    {
        join();
        clickAt(child(host.get(), "lblIntroPlay"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraP1"));
        // The guest is Player 2 only: its intro leads to Player 2's screen, Human fixed.
        clickAt(child(guest.get(), "lblIntroPlay"));
        QCOMPARE(shownFrame(*guest), QStringLiteral("fraP2"));
        clickAt(child(guest.get(), "lblDisP2Comp"));
        QCOMPARE(guest->setupScreen(2).playerKind(), humanKind);

        clickAt(child(host.get(), "lblP1Play"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraP2"));
        QVERIFY(host->setupScreen(2).netCaption().contains(QStringLiteral("waiting")));
        QVERIFY(child<QLabel>(host.get(), "netCaptionP2")->isVisible());
        clickAt(child(host.get(), "lblP2Play"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraP2")); // Next waits

        typeName(*guest, 2, QStringLiteral("Bob\U0001F600xyzwv"));
        clickAt(child(guest.get(), "lblP2Play"));
        QCOMPARE(shownFrame(*guest), QStringLiteral("fraP2"));
        QVERIFY(guest->setupScreen(2).netCaption().contains(QStringLiteral("Waiting")));
        QTRY_VERIFY_WITH_TIMEOUT(hostLink->guestReady(), netWaitMs);
        QCOMPARE(host->setupScreen(2).playerName(), QStringLiteral("Bob\U0001F600xyzwv"));
        QCOMPARE(host->setupScreen(2).playerKind(), humanKind);
        QCOMPARE(child<ShapeWidget>(host.get(), "shpP2Human")->borderWidth(), 3);
        clickAt(child(host.get(), "lblDisP2Comp"));
        QCOMPARE(host->setupScreen(2).playerKind(), humanKind);

        clickAt(child(host.get(), "lblP2Play"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraLoading"));
        QCOMPARE(host->matchVars().strPlayers, std::string("HH"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraLoading"), netWaitMs);
        QVERIFY(!child<QTimer>(guest.get(), "tmrLoading")->isActive());
        host->tmrLoadingTimer();
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraPlay"), netWaitMs);
        QCOMPARE(guest->playScreen().playerName(1), QStringLiteral("Player 1"));
        QCOMPARE(guest->playScreen().playerName(2), QStringLiteral("Bob\U0001F600xyzwv"));
    }

    void aGuestsFirstPadDrivesPlayer2AndASecondPadNothing()
    {
        join();
        startMatch();
        QVERIFY(guestCaughtUp());
        const std::int16_t p1X = host->matchVars().intP1X;
        const std::int16_t p2X = host->matchVars().intP2X;
        // The pads' core as SDL feeds it; tst_pads drives it through SDL's virtual pads.
        PadSlots &pads = guest->gamePads().keySlots();
        QCOMPARE(pads.connect(41, "first"), 1);
        QCOMPARE(pads.connect(42, "second"), 2);
        pads.setButton(42, PadButton::dPadRight, true);
        pads.setButton(42, PadButton::south, true);
        pads.setButton(41, PadButton::dPadLeft, true);
        bothTick();
        QCOMPARE(host->matchVars().intP2X, p2X - tankStep);
        QCOMPARE(host->matchVars().intP1X, p1X);
        QVERIFY(std::none_of(host->matchVars().P2Shots.begin(), host->matchVars().P2Shots.end(),
            [](const ShotRec &shot) { return shot.Active; }));
        pads.setButton(41, PadButton::dPadLeft, false);
        pads.setButton(41, PadButton::south, true);
        bothTick();
        QCOMPARE(host->matchVars().intP2X, p2X - tankStep);
        QVERIFY(std::any_of(host->matchVars().P2Shots.begin(), host->matchVars().P2Shots.end(),
            [](const ShotRec &shot) { return shot.Active; }));
    }

    void theGuestsKeysMoveTheHostsPlayer2AndThePicturesFollow()
    {
        join();
        startMatch();
        QVERIFY(guestCaughtUp());
        const std::int16_t startX = host->matchVars().intP2X;

        press(*guest, Qt::Key_A);
        guest->tmrPlayTimer();
        // The guest's own tank answers at once, before the host has heard of the key.
        QCOMPARE(guest->matchVars().intP2X, startX - tankStep);
        QCOMPARE(host->matchVars().intP2X, startX);
        QSignalSpy keys(&hostLink->session(), &net::Session::received);
        QVERIFY(keys.wait(netWaitMs));
        host->tmrPlayTimer();
        QCOMPARE(host->matchVars().intP2X, startX - tankStep);
        // The right guess stands: the host's state moves the guest's tank no further.
        release(*guest, Qt::Key_A);
        QVERIFY(guestCaughtUp());
        QCOMPARE(guest->matchVars().intP2X, startX - tankStep);

        // The host's own W A S D do not steer Player 2; its arrows steer Player 1, and the
        // guest's picture follows within the host's next tick.
        press(*host, Qt::Key_D);
        press(*host, Qt::Key_Right);
        const std::int16_t p1 = host->matchVars().intP1X;
        bothTick();
        QCOMPARE(host->matchVars().intP2X, startX - tankStep);
        QCOMPARE(host->matchVars().intP1X, p1 + tankStep);
        QVERIFY(guestCaughtUp());
        release(*host, Qt::Key_D);
        release(*host, Qt::Key_Right);

        // F1 acts on the guest's own window only.
        press(*guest, Qt::Key_F1);
        bothTick();
        release(*guest, Qt::Key_F1);
        QCOMPARE(guest->matchVars().blnShowBG, vbFalse);
        QCOMPARE(host->matchVars().blnShowBG, vbTrue);
    }

    void shotsAndHitsSoundAndShowAlikeOnBothSides()
    {
        join();
        startMatch();
        host->sounds.clear();
        guest->sounds.clear();
        // Tanks start face to face: the guest's fire hits Player 1 a few ticks later.
        press(*guest, Qt::Key_1);
        for (int i = 0; i < 12; ++i)
            bothTick();
        release(*guest, Qt::Key_1);
        bothTick();
        QVERIFY(host->matchVars().shpP1TOPWidth < barFull);
        QVERIFY(guestCaughtUp());
        QCOMPARE(guest->playScreen().findChild<ShapeWidget *>("shpP1TOP")->width(),
            host->playScreen().findChild<ShapeWidget *>("shpP1TOP")->width());
        QTRY_COMPARE_WITH_TIMEOUT(guest->sounds, host->sounds, netWaitMs);
        QVERIFY(count(host->sounds, shotSound) >= 12);
    }

    void escOnEitherSideEndsTheMatchForBoth_data() { onEitherSide("Esc"); }

    void escOnEitherSideEndsTheMatchForBoth()
    {
        QFETCH(bool, onGuest);
        join();
        startMatch();
        if (onGuest) {
            press(*guest, Qt::Key_Escape);
            bothTick();
        } else {
            press(*host, Qt::Key_Escape);
            host->tmrPlayTimer();
        }
        QCOMPARE(shownFrame(*host), QStringLiteral("fraOver"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraOver"), netWaitMs);
        QVERIFY(!host->playScreen().timerEnabled());
        QVERIFY(!guest->playScreen().timerEnabled());
        for (RecordingWindow *w : {host.get(), guest.get()})
            QCOMPARE(child<QLabel>(w, "lblDisCongrats")->text(), QStringLiteral("It Was A Tie!"));
    }

    void newGameOnEitherSideStartsAgainOnBoth_data() { onEitherSide("New Game"); }

    void newGameOnEitherSideStartsAgainOnBoth()
    {
        QFETCH(bool, onGuest);
        join();
        startMatch();
        endByHostsEsc();
        clickAt(child(onGuest ? guest.get() : host.get(), "lblOverNew"));
        QTRY_VERIFY_WITH_TIMEOUT(shownFrame(*host) == QLatin1String("fraIntro")
                && shownFrame(*guest) == QLatin1String("fraIntro"),
            netWaitMs);
        QVERIFY(!hostLink->guestReady());
        // A whole second match, as the first.
        startMatch();
        QVERIFY(guestCaughtUp());
        QVERIFY(host->errors.empty() && guest->errors.empty());
    }

    void exitGameOnEitherSideTellsTheOther_data() { onEitherSide("Exit Game"); }

    void exitGameOnEitherSideTellsTheOther()
    {
        QFETCH(bool, onGuest);
        join();
        startMatch();
        endByHostsEsc();
        RecordingWindow &leaver = onGuest ? *guest : *host;
        RecordingWindow &stayer = onGuest ? *host : *guest;
        clickAt(child(&leaver, "lblOverExit"));
        QVERIFY(leaver.advertWindow());
        QTRY_COMPARE_WITH_TIMEOUT(stayer.errors.size(), std::size_t(1), netWaitMs);
        const std::string expected = onGuest ? hostGoesOn("Bob (Player 2) left the game.")
                                             : "Ann (Player 1) left the game.";
        QCOMPARE(stayer.errors[0], expected);
        // The guest plays the local game from then on; the host goes on hosting.
        if (onGuest) {
            QVERIFY(!hostLink->session().isConnected());
            QCOMPARE(&host->flow(), static_cast<GameFlow *>(hostLink));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(playsLocally(stayer.flow()), netWaitMs);
        }
        QCOMPARE(shownFrame(stayer), QStringLiteral("fraOver"));
        // Nothing more is said: the goodbye after Exit Game is no second message.
        QTest::qWait(200);
        QCOMPARE(stayer.errors.size(), std::size_t(1));
    }

    void aGuestsExitGameAndItsDisconnectInOneReadAreOneMessage()
    {
        join();
        startMatch();
        endByHostsEsc();
        // Two processes can see both in one drain of the host's socket: the Exit Game and
        // then the disconnect, each told by the session in its turn.
        net::Session &session = hostLink->session();
        emit session.received(net::Control{net::ControlAction::exitGame});
        emit session.lost(net::LostReason::left, {});
        QCOMPARE(host->errors, std::vector{hostGoesOn("Bob (Player 2) left the game.")});
        // A guest seated afterwards is news again when it goes.
        guest.reset();
        addGuest();
        guest.reset();
        QTRY_COMPARE_WITH_TIMEOUT(host->errors.size(), std::size_t(2), netWaitMs);
        QCOMPARE(host->errors[1], hostGoesOn("Player 2 left the game."));
    }

    void theGuestLeavingMidMatchEndsItAndASecondGuestPlaysTheNext()
    {
        join();
        startMatch();
        guest.reset(); // the guest's program ends
        QTRY_COMPARE_WITH_TIMEOUT(host->errors.size(), std::size_t(1), netWaitMs);
        QCOMPARE(host->errors[0], hostGoesOn("Bob (Player 2) left the game."));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraOver"));
        QVERIFY(!host->playScreen().timerEnabled());
        // The host goes on hosting: its next intro waits for a new Player 2, as at the start.
        QCOMPARE(&host->flow(), static_cast<GameFlow *>(hostLink));
        clickAt(child(host.get(), "lblOverNew"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraIntro"));
        QVERIFY(child<QLabel>(host.get(), "netCaptionP2")
                    ->text()
                    .startsWith(QStringLiteral("Waiting for Player 2")));
        addGuest();
        clickAt(child(host.get(), "lblIntroPlay"));
        clickAt(child(guest.get(), "lblIntroPlay"));
        typeName(*guest, 2, QStringLiteral("Cy"));
        clickAt(child(guest.get(), "lblP2Play"));
        clickAt(child(host.get(), "lblP1Play"));
        QTRY_VERIFY_WITH_TIMEOUT(hostLink->guestReady(), netWaitMs);
        QCOMPARE(host->setupScreen(2).playerName(), QStringLiteral("Cy"));
        clickAt(child(host.get(), "lblP2Play"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraLoading"), netWaitMs);
        host->tmrLoadingTimer();
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraPlay"), netWaitMs);
        QVERIFY(guestCaughtUp());
        // The second guest's keys move Player 2 on the host.
        const std::int16_t startX = host->matchVars().intP2X;
        press(*guest, Qt::Key_A);
        bothTick();
        release(*guest, Qt::Key_A);
        QCOMPARE(host->matchVars().intP2X, startX - tankStep);
        endByHostsEsc();
        QCOMPARE(host->errors.size(), std::size_t(1));
        QVERIFY(guest->errors.empty());
    }

    void aSilentLineEndsTheMatchOnBothSides()
    {
        join(true, false);
        startMatch();
        relay->cut();
        constexpr int noticeMs = net::Session::silenceLimitMs + 3000;
        QTRY_VERIFY_WITH_TIMEOUT(host->errors.size() == 1 && guest->errors.size() == 1, noticeMs);
        QCOMPARE(host->errors[0],
            hostGoesOn("Bob (Player 2) left the game: nothing was heard from it for 3 seconds."));
        QCOMPARE(guest->errors[0],
            std::string("Ann (Player 1) left the game: nothing was heard from it for 3 seconds."));
        for (RecordingWindow *w : {host.get(), guest.get()}) {
            QCOMPARE(shownFrame(*w), QStringLiteral("fraOver"));
            QVERIFY(!w->playScreen().timerEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(playsLocally(guest->flow()), netWaitMs);
        QCOMPARE(&host->flow(), static_cast<GameFlow *>(hostLink));
    }

    void aGuestThatReachesNoHostIsToldWhereItTriedAndWhatToCheck()
    {
        // A port that is ours and stays silent, as a host behind a closed firewall does.
        QUdpSocket silent;
        QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
        guest = newWindow();
        auto link = std::make_unique<GuestLink>(
            *guest, guestSession(silent.localPort()), QString::fromLatin1(loopback));
        guest->setFlow(std::move(link));
        QTRY_COMPARE_WITH_TIMEOUT(
            guest->errors.size(), std::size_t(1), net::Session::silenceLimitMs + 3000);
        QCOMPARE(QString::fromStdString(guest->errors[0]),
            QStringLiteral("The host at 127.0.0.1, UDP port %1, could not be reached (no answer "
                           "for 3 seconds). Check the address, and that UDP port %1 is open on "
                           "the host's firewall (and forwarded by its router, from the internet).")
                .arg(silent.localPort()));
        QTRY_VERIFY_WITH_TIMEOUT(playsLocally(guest->flow()), netWaitMs);
    }

    void aSecondGuestIsRefusedWithTheReason()
    {
        join();
        auto second = newWindow();
        auto link = std::make_unique<GuestLink>(
            *second, guestSession(hostLink->session().port()), QString::fromLatin1(loopback));
        second->setFlow(std::move(link));
        QTRY_COMPARE_WITH_TIMEOUT(second->errors.size(), std::size_t(1), netWaitMs);
        QCOMPARE(second->errors[0], std::string("The host already has a second player."));
        QTRY_VERIFY_WITH_TIMEOUT(playsLocally(second->flow()), netWaitMs);
        // The refused one plays the local game; the first guest keeps its seat.
        clickAt(child(second.get(), "lblIntroPlay"));
        QCOMPARE(shownFrame(*second), QStringLiteral("fraP1"));
        QVERIFY(hostLink->session().isConnected());
        startMatch();
        QVERIFY(guestCaughtUp());
    }

    void aJoinOfAnotherVersionChangesNeitherSeatNorCaption()
    {
        join();
        clickAt(child(host.get(), "lblIntroPlay"));
        clickAt(child(guest.get(), "lblIntroPlay"));
        clickAt(child(host.get(), "lblP1Play"));
        typeName(*guest, 2, QStringLiteral("Eve"));
        clickAt(child(guest.get(), "lblP2Play"));
        QTRY_VERIFY_WITH_TIMEOUT(hostLink->guestReady(), netWaitMs);
        const QString caption = host->setupScreen(2).netCaption();
        QCOMPARE(caption, QStringLiteral("Eve is ready."));
        // The seated guest asks again, speaking another version; a message after it shows
        // that the host has read it.
        guestLink->session().send(net::Join{net::protocolVersion + 1});
        QSignalSpy heard(&hostLink->session(), &net::Session::received);
        guestLink->session().send(net::Control{net::ControlAction::endMatch});
        QVERIFY(heard.wait(netWaitMs));
        QCOMPARE(host->setupScreen(2).netCaption(), caption);
        QVERIFY(hostLink->session().isConnected());
        QVERIFY(host->errors.empty());
        clickAt(child(host.get(), "lblP2Play"));
        QCOMPARE(shownFrame(*host), QStringLiteral("fraLoading"));
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(*guest), QStringLiteral("fraLoading"), netWaitMs);
    }

    void aMatchThroughALossyRelayStaysPlayable()
    {
        join(true, false);
        startMatch();
        std::map<std::uint32_t, qint64> sentAt;
        std::vector<qint64> delays;
        QElapsedTimer clock;
        clock.start();
        int ownTankLate = 0;
        std::int16_t lastX = guest->matchVars().intP2X;
        connect(
            guestLink, &GuestLink::keysSent, this, [&](std::uint32_t sequence, std::uint8_t keys) {
                sentAt[sequence] = clock.elapsed();
                // The guest's own tank shows a held key in the very tick that sends it.
                const std::int16_t x = guest->matchVars().intP2X;
                if ((keys & net::bitA) && x == lastX && x > 6)
                    ++ownTankLate;
                lastX = x;
            });
        connect(hostLink, &HostLink::keysApplied, this, [&](std::uint32_t sequence, bool fresh) {
            if (fresh && sentAt.count(sequence))
                delays.push_back(clock.elapsed() - sentAt[sequence]);
        });
        int hostTicks = 0;
        connect(host->findChild<QTimer *>("tmrPlay"), &QTimer::timeout, this,
            [&hostTicks] { ++hostTicks; });

        // Ten seconds of play: the guest sways left and right and fires now and then.
        constexpr int playMs = 10000;
        while (clock.elapsed() < playMs) {
            const Qt::Key key = (clock.elapsed() / 1200) % 2 ? Qt::Key_D : Qt::Key_A;
            press(*guest, key);
            QTest::qWait(600);
            release(*guest, key);
            press(*guest, Qt::Key_1);
            QTest::qWait(160);
            release(*guest, Qt::Key_1);
        }
        QVERIFY(relay->dropped > 0);
        QVERIFY2(hostTicks > playMs / PlayScreen::tickInterval * 8 / 10, "the host never stalls");
        QVERIFY(!delays.empty());
        std::sort(delays.begin(), delays.end());
        const qint64 p95 = delays[delays.size() * 95 / 100];
        const std::size_t sent = sentAt.size();
        qInfo("keys of %zu guest ticks, %zu used by the host; delay median %lld ms, "
              "95th percentile %lld ms; %d of %d datagrams dropped",
            sent, delays.size(), delays[delays.size() / 2], p95, relay->dropped,
            relay->dropped + relay->forwarded);
        QVERIFY2(p95 <= 3 * PlayScreen::tickInterval, "keys reach the host within three ticks");
        QVERIFY2(delays.size() >= sent * 9 / 10, "nearly every tick's keys are used");
        QCOMPARE(ownTankLate, 0);
        // Still one match on both sides, no message, and the picture follows.
        QCOMPARE(shownFrame(*host), QStringLiteral("fraPlay"));
        QCOMPARE(shownFrame(*guest), QStringLiteral("fraPlay"));
        QVERIFY(host->errors.empty() && guest->errors.empty());
        release(*guest, Qt::Key_1);
        QTRY_VERIFY_WITH_TIMEOUT(guest->matchVars().intP1X == host->matchVars().intP1X
                && guest->matchVars().shpP1TOPWidth == host->matchVars().shpP1TOPWidth,
            netWaitMs);
    }
};

QTEST_MAIN(NetPlayTest)
#include "tst_netplay.moc"
