// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "display/DisplayGuard.h"
#include "language/Language.h"
#include "net/DiscoveryAnswers.h"
#include "net/PortMapper.h"
#include "net/Startup.h"
#include "netplay/GuestLink.h"
#include "netplay/HostLink.h"
#include "netplay/JoinWindow.h"
#include "screens/Fonts.h"
#include "screens/MainWindow.h"
#include "screens/Product.h"
#include "screens/app/QuitSignals.h"
#include "screens/app/StartUp.h"

#include <QApplication>
#include <QSysInfo>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // What is printed before the application object exists speaks the player's language too:
    // the translation is read now; the application object installs the same one below.
    const std::shared_ptr<const QTranslator> early = tarnwick::loadTranslation(
        QProcessEnvironment::systemEnvironment(), QStringLiteral("tarnwick"));
    // The command line is read, and a network match's socket opened, before any window: a bad
    // argument, a port in use or a name that does not resolve ends the program here.
    tarnwick::net::Startup start
        = tarnwick::net::prepareStart(std::vector<std::string>(argv + 1, argv + argc), "tarnwick",
            {tarnwick::textsOf(early, tarnwick::net::commandLineTextContext),
                tarnwick::textsOf(early, tarnwick::net::endpointTextContext)});
    if (start.exitNow) {
        std::fputs(start.output.c_str(), stdout);
        std::fputs(start.error.c_str(), stderr);
        return start.exitStatus;
    }
    // The font configuration is read while the pictures are loaded and the application object
    // connects to the display.
    tarnwick::EarlyLoader loader;
    std::optional<tarnwick::DisplayGuard> guard(std::in_place,
        tarnwick::displayFailureLine(
            "tarnwick", argc, argv, tarnwick::textsOf(early, tarnwick::DisplayGuard::textContext)));
    QApplication app(argc, argv);
    guard.reset();
    loader.wait();
    QApplication::setApplicationName(tarnwick::productTitle());
    QApplication::setApplicationVersion(tarnwick::productVersion());
    // So that a desktop (a Wayland shell above all) matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
    // The player's language, before the first text is made.
    tarnwick::installTranslations(
        app, QProcessEnvironment::systemEnvironment(), QStringLiteral("tarnwick"));
    // Only Close Window on the advert window ends the game.
    QApplication::setQuitOnLastWindowClosed(false);
    tarnwick::registerFontStandIns();
    const tarnwick::QuitSignals quitSignals;
    using Mode = tarnwick::net::StartOptions::Mode;
    QString hostAddress = QString::fromStdString(start.options.address);
    // --join without a host: the join window picks it, before the intro; Cancel is the local
    // game.
    if (start.options.mode == Mode::join && !start.endpoint)
        start.endpoint = tarnwick::JoinWindow::pickAndConnect(hostAddress);
    tarnwick::MainWindow frmMain;
    if (start.endpoint) {
        if (start.options.mode == Mode::host)
            tarnwick::net::answerDiscovery(
                *start.endpoint, QSysInfo::machineHostName().toStdU16String());
        auto session = std::make_unique<tarnwick::net::Session>(std::move(start.endpoint));
        if (start.options.mode == Mode::host) {
            const std::uint16_t port = session->port();
            auto link = std::make_unique<tarnwick::HostLink>(frmMain, std::move(session));
            if (start.options.upnp)
                link->forwardPort(std::make_unique<tarnwick::net::RouterPort>(port));
            frmMain.setFlow(std::move(link));
        } else {
            frmMain.setFlow(
                std::make_unique<tarnwick::GuestLink>(frmMain, std::move(session), hostAddress));
        }
    }
    frmMain.show();
    return QApplication::exec();
}
