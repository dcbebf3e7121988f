// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// A hosting window behind the test's own router (tests/net/igd-fixture.py), run by
// tests/net/upnp.sh in a network namespace joined only to the router's: the caption names the
// router's internet address once it forwards the port, and closing the window removes the
// mapping. IGD_LOG names the router's log.
#include "net/PortMapper.h"
#include "netplay/HostLink.h"
#include "screens/Fonts.h"
#include "screens/SetupScreen.h"
#include "tests/net/RouterLog.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

constexpr std::uint16_t gamePort = 47474;

} // namespace

class NetRouteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontStandIns(); }

    void theCaptionNamesTheInternetAddressAndClosingRemovesTheMapping()
    {
        RecordingWindow w(std::make_unique<AnsweringOpener>(33));
        holdTimer(&w, "tmrIntro");
        w.show();
        std::string error;
        auto endpoint = net::Endpoint::listen(gamePort, error);
        QVERIFY2(endpoint, error.c_str());
        auto link
            = std::make_unique<HostLink>(w, std::make_unique<net::Session>(std::move(endpoint)));
        HostLink *hostLink = link.get();
        auto router = std::make_unique<net::RouterPort>(gamePort);
        QSignalSpy opened(router.get(), &net::RouterPort::opened);
        hostLink->forwardPort(std::move(router));
        w.setFlow(std::move(link));
        clickAt(child(&w, "lblIntroPlay"));
        clickAt(child(&w, "lblP1Play"));
        QCOMPARE(shownFrame(w), QStringLiteral("fraP2"));
        const QString before = w.setupScreen(2).netCaption();
        QVERIFY2(before.contains(QStringLiteral("10.77.0.2")), qPrintable(before));
        QVERIFY(!before.contains(QStringLiteral("internet")));

        QVERIFY(opened.wait(routerWaitMs));
        QCOMPARE(w.setupScreen(2).netCaption(),
            QStringLiteral("Waiting for Player 2 at 10.77.0.2, port 47474; from the internet at "
                           "100.128.0.7..."));
        QVERIFY(routerLog().contains("AddPortMapping 47474/UDP to 10.77.0.2:47474"));
        QVERIFY(!routerLog().contains("DeletePortMapping"));

        // The window's close: its advert follows, and the router forwards nothing any more.
        w.close();
        QVERIFY(w.advertWindow());
        QVERIFY(routerLog().contains("DeletePortMapping 47474/UDP held none"));
    }
};

QTEST_MAIN(NetRouteTest)
#include "tst_netroute.moc"
