// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The router's port forwarding against the test's own router (tests/net/igd-fixture.py), run
// by upnp.sh in a network namespace joined only to the router's. The first argument says
// which router stands there: "mapped" (one that forwards), "refused" (one that forwards the
// port to another computer already), "inner" (one behind a second router, with a private
// internet address), "permanent" (one that refuses a lease that ends), "dropping" (one that
// drops every renewal, as a router that is gone) or "none". The router's internet address is
// only a text in its answers: nothing is ever sent to it. Each test's name starts with the
// router it needs.
#include "net/PortMapper.h"
#include "tests/net/RouterLog.h"

#include <QSignalSpy>
#include <QTest>

#include <string>

using tarnwick::net::PortMapper;
using tarnwick::net::RouterPort;
using tarnwick::test::routerLog;
using tarnwick::test::routerWaitMs;

namespace {

QString routerKind;
constexpr std::uint16_t gamePort = 47474;
/// A lease this short is renewed each second, so that a test sees its renewals at once.
constexpr std::uint32_t shortLease = 2;

} // namespace

class TestPortMapper : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (!QString::fromLatin1(QTest::currentTestFunction()).startsWith(routerKind))
            QSKIP("another router stands here");
    }

    void mappedForwardsWhileHostingAndRemovesOnClose()
    {
        RouterPort port(gamePort);
        QSignalSpy opened(&port, &RouterPort::opened);
        QSignalSpy failed(&port, &RouterPort::failed);
        QVERIFY(opened.wait(routerWaitMs));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("100.128.0.7"));
        QVERIFY(port.isMapped());
        QVERIFY(routerLog().contains(
            "AddPortMapping 47474/UDP to 10.77.0.2:47474 lease 3600 (Tarnwick) held 47474/UDP"));
        QCOMPARE(routerLog().count("AddPortMapping 47474/UDP"), 1);
        QVERIFY(!routerLog().contains("DeletePortMapping"));
        // The worker waits half an hour for the renewal now: close() ends that wait (a close
        // that waited it out is ended by upnp.sh's time limit).
        port.close();
        QVERIFY(!port.isMapped());
        QVERIFY(routerLog().contains("DeletePortMapping 47474/UDP held none"));
    }

    void mappedRemovedWhenDestroyedMidSearch()
    {
        // Gone before its search has ended: the destructor waits for it and removes what it
        // added, so no mapping stays behind the game.
        {
            RouterPort port(gamePort + 1);
        }
        const QString log = routerLog();
        QVERIFY(log.contains("AddPortMapping 47475/UDP"));
        QVERIFY(log.contains("DeletePortMapping 47475/UDP"));
        QVERIFY(!log.contains("DeletePortMapping 47475/UDP unknown"));
    }

    void mappedPlainMapperRenewsAndRemovesInItsDestructor()
    {
        {
            PortMapper mapper(gamePort + 2, 1000, 600);
            const PortMapper::Result result = mapper.add();
            QVERIFY2(result.mapped, result.message.c_str());
            QCOMPARE(QString::fromStdString(result.externalAddress), QStringLiteral("100.128.0.7"));
            QCOMPARE(result.leaseSeconds, 600U);
            std::string why;
            QVERIFY2(mapper.renew(why), why.c_str());
            QCOMPARE(
                routerLog().count("AddPortMapping 47476/UDP to 10.77.0.2:47476 lease 600 "), 2);
        }
        QVERIFY(routerLog().contains("DeletePortMapping 47476/UDP held none"));
    }

    void mappedRenewsWhileHostingAndClosesBetweenRenewals()
    {
        RouterPort port(gamePort + 3, nullptr, PortMapper::defaultSearchMs, shortLease);
        QSignalSpy opened(&port, &RouterPort::opened);
        QSignalSpy renewalFailed(&port, &RouterPort::renewalFailed);
        QVERIFY(opened.wait(routerWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(
            routerLog().count("AddPortMapping 47477/UDP to 10.77.0.2:47477 lease 2 ") >= 3,
            routerWaitMs);
        QCOMPARE(renewalFailed.count(), 0);
        port.close();
        QVERIFY(!port.isMapped());
        QVERIFY(routerLog().contains("DeletePortMapping 47477/UDP held none"));
    }

    void refusedSaysTheRouterForwardsItElsewhere()
    {
        RouterPort port(gamePort);
        QSignalSpy failed(&port, &RouterPort::failed);
        QVERIFY(failed.wait(routerWaitMs));
        QCOMPARE(failed.at(0).at(0).toString(),
            QStringLiteral("the router forwards UDP port 47474 to another computer already"));
        QVERIFY(!port.isMapped());
        port.close();
        QVERIFY(!routerLog().contains("DeletePortMapping"));
    }

    void innerIsNoUseAndSaysWhy()
    {
        RouterPort port(gamePort);
        QSignalSpy failed(&port, &RouterPort::failed);
        QVERIFY(failed.wait(routerWaitMs));
        QCOMPARE(failed.at(0).at(0).toString(),
            QStringLiteral("the router's own internet address 10.0.0.1 is not a public one (is "
                           "there a second router before it?)"));
        QVERIFY(!routerLog().contains("AddPortMapping"));
    }

    void permanentOnlyRouterGetsAMappingUntilRemovedAndNoRenewals()
    {
        RouterPort port(gamePort, nullptr, PortMapper::defaultSearchMs, shortLease);
        QSignalSpy opened(&port, &RouterPort::opened);
        QVERIFY(opened.wait(routerWaitMs));
        QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("100.128.0.7"));
        const QString asked = routerLog();
        QVERIFY(asked.contains("AddPortMapping 47474/UDP lease 2 refused 725"));
        QVERIFY(asked.contains(
            "AddPortMapping 47474/UDP to 10.77.0.2:47474 lease 0 (Tarnwick) held 47474/UDP"));
        // Past the time of two renewals of the lease asked for: none comes.
        QTest::qWait(2500);
        QCOMPARE(routerLog().count("AddPortMapping"), 2);
        port.close();
        QVERIFY(routerLog().contains("DeletePortMapping 47474/UDP held none"));
    }

    void droppingRenewalsLeaveHostingAsItWasAndAreToldOnce()
    {
        RouterPort port(gamePort, nullptr, PortMapper::defaultSearchMs, shortLease);
        QSignalSpy opened(&port, &RouterPort::opened);
        QSignalSpy failed(&port, &RouterPort::failed);
        QSignalSpy renewalFailed(&port, &RouterPort::renewalFailed);
        QVERIFY(opened.wait(routerWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(renewalFailed.count(), 1, routerWaitMs);
        QVERIFY2(renewalFailed.at(0).at(0).toString().startsWith(
                     "the router did not renew the forwarding of UDP port 47474 ("),
            qPrintable(renewalFailed.at(0).at(0).toString()));
        // Renewing goes on; a later failure is not told again.
        QTRY_VERIFY_WITH_TIMEOUT(
            routerLog().count("AddPortMapping 47474/UDP renewal dropped") >= 3, routerWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(renewalFailed.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(port.isMapped());
        QCOMPARE(port.externalAddress(), QStringLiteral("100.128.0.7"));
        port.close();
        QVERIFY(routerLog().contains("DeletePortMapping 47474/UDP held none"));
    }

    void noneFailsWithAReason()
    {
        RouterPort port(gamePort, nullptr, 500);
        QSignalSpy failed(&port, &RouterPort::failed);
        QSignalSpy opened(&port, &RouterPort::opened);
        QVERIFY(failed.wait(routerWaitMs));
        QCOMPARE(opened.count(), 0);
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("no router")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: tst_portmapper mapped|refused|inner|permanent|dropping|none [Qt Test "
                 "options]");
        return 2;
    }
    routerKind = QString::fromLocal8Bit(argv[1]);
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    TestPortMapper test;
    return QTest::qExec(&test, argc - 1, argv);
}

#include "tst_portmapper.moc"
