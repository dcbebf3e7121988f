// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/MainWindow.h"

#include "match/ClockRandomSource.h"
#include "match/MatchRules.h"
#include "match/PlayTick.h"
#include "media/Drawing.h"
#include "media/SystemColors.h"
#include "pads/GamePads.h"
#include "screens/AdvertWindow.h"
#include "screens/Controls.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/NetLink.h"
#include "screens/OverScreen.h"
#include "screens/PlayScreen.h"
#include "screens/Product.h"
#include "screens/SetupScreen.h"
#include "screens/XdgOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <exception>

namespace tarnwick {

MainWindow::MainWindow(std::unique_ptr<WebOpener> webOpener,
    std::unique_ptr<RandomSource> randomSource, const HostMaker &makeHost)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), opener(std::move(webOpener)),
      random(std::move(randomSource)), fraIntro(new IntroScreen(myVars, this)),
      fraP1(new SetupScreen(1, this)), fraP2(new SetupScreen(2, this)),
      fraLoading(new LoadingScreen(this)), fraPlay(new PlayScreen(this)),
      fraOver(new OverScreen(this)), pads(std::make_unique<GamePads>(myVars))
{
    if (!opener)
        opener = std::make_unique<XdgOpener>();
    if (!random)
        random = std::make_unique<ClockRandomSource>();
    const GameHost::Parts parts{*this, myVars, *fraPlay, *fraP1, *fraP2, *random};
    matchHost = makeHost ? makeHost(parts) : std::make_unique<GameHost>(parts);

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productTitle());
    setWindowIcon(QIcon(QPixmap::fromImage(art("icon"))));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connectScreens();
    connectPads();
    load();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectScreens()
{
    GameHost &rules = *matchHost;
    const std::string shot(shotSound);
    connect(fraIntro, &IntroScreen::soundDue, this,
        [&rules](const std::string &fileName) { rules.PlayWav(fileName); });
    connect(fraIntro, &IntroScreen::nextClicked, this, [this, &rules, shot] {
        rules.PlayWav(shot);
        // A network guest plays Player 2 only.
        ShowScreen(netLink && netLink->skipsPlayer1() ? "Player2" : "Player1");
    });
    // Each Next switches first and sounds after; only then is the player's kind written.
    connect(fraP1, &SetupScreen::nextClicked, this, [this, &rules, shot] {
        ShowScreen("Player2");
        rules.PlayWav(shot);
        myVars.strPlayers.assign(1, fraP1->playerKind());
    });
    connect(fraP2, &SetupScreen::nextClicked, this, [this, &rules, shot] {
        if (netLink && !netLink->player2Next())
            return;
        ShowScreen("Loading");
        rules.PlayWav(shot);
        myVars.strPlayers += fraP2->playerKind();
    });
    connect(fraLoading, &LoadingScreen::waitOver, this, [this] { ShowScreen("Play"); });
    connect(fraPlay, &PlayScreen::tickDue, this, &MainWindow::tmrPlayTimer);
    // Where the keyboard reaches the key table that the play tick reads.
    connect(fraPlay, &PlayScreen::keyCodeDown, this, [this](int code) { keyDown(myVars, code); });
    connect(fraPlay, &PlayScreen::keyCodeUp, this, [this](int code) { keyUp(myVars, code); });
    connect(fraOver, &OverScreen::newGameClicked, this, [this] { ShowScreen("Intro"); });

    connect(fraIntro, &IntroScreen::closeClicked, this, &QWidget::close);
    connect(fraP1, &SetupScreen::closeClicked, this, &QWidget::close);
    connect(fraP2, &SetupScreen::closeClicked, this, &QWidget::close);
    connect(fraOver, &OverScreen::exitClicked, this, &QWidget::close);
}

void MainWindow::connectPads()
{
    // The keyboard writes the key table as it always did; connected after that, these tell
    // the pads afterwards, so that a key let go keeps a pad's hold on the same slot.
    connect(fraPlay, &PlayScreen::keyCodeDown, this,
        [this](int code) { pads->keySlots().keyPressed(code); });
    connect(fraPlay, &PlayScreen::keyCodeUp, this,
        [this](int code) { pads->keySlots().keyReleased(code); });
    connect(pads.get(), &GamePads::mainButtonPressed, this, [this] {
        // Not behind a message box, nor once the window has closed: a click could not
        // reach the button then either.
        if (unloaded || QApplication::activeModalWidget())
            return;
        for (ScreenFrame *frame : std::initializer_list<ScreenFrame *>{
                 fraIntro, fraP1, fraP2, fraLoading, fraPlay, fraOver}) {
            if (!frame->isHidden()) {
                frame->pressMainButton();
                return;
            }
        }
    });
}

void MainWindow::load()
{
    DrawBorder(persistentDrawing, SystemColor::menuText);
    setFixedSize(persistentDrawing.size());
    centreOnScreen(*this);
    ShowScreen("Intro");
}

bool MainWindow::ShowScreen(const std::string &key)
{
    try {
        for (ScreenFrame *frame : std::initializer_list<ScreenFrame *>{
                 fraIntro, fraP1, fraP2, fraLoading, fraPlay, fraOver})
            frame->hide();
        if (key == "Intro") {
            fraIntro->showFromStart();
        } else if (key == "Player1") {
            fraP1->placeAndShow();
        } else if (key == "Player2") {
            fraP2->placeAndShow();
        } else if (key == "Loading") {
            fraLoading->showAndWait();
        } else if (key == "Play") {
            StartMatch(myVars, *matchHost);
            pads->keySlots().matchStarted();
            fraPlay->syncHealthBars(myVars);
            // The screen is painted only once this event is done: drawn here, its first
            // picture is the field as the first tick finds it, not a bare black surface.
            matchHost->DrawField();
        } else if (key == overScreen) {
            fraOver->placeAndShow();
            fraOver->nameWinner(myVars.shpP1TOPWidth, myVars.shpP2TOPWidth, fraPlay->playerName(1),
                fraPlay->playerName(2));
        }
        if (netLink)
            netLink->screenShown(key);
        return true;
    } catch (const std::exception &error) {
        matchHost->showError(error.what());
        return false;
    }
}

void MainWindow::tmrIntroTimer()
{
    fraIntro->tmrIntroTimer();
}

void MainWindow::tmrLoadingTimer()
{
    fraLoading->tmrLoadingTimer();
}

void MainWindow::tmrPlayTimer()
{
    // Whatever the pads did up to now counts for this tick.
    pads->poll();
    pads->keySlots().tickBegins();
    if (netLink)
        netLink->playTick();
    else
        matchHost->playTick();
    pads->keySlots().tickEnded();
}

void MainWindow::attachNet(std::unique_ptr<NetLink> link)
{
    netLink = std::move(link);
}

void MainWindow::detachNet()
{
    if (netLink)
        netLink.release()->deleteLater();
}

bool MainWindow::overShown() const
{
    return fraOver->isVisible();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), persistentDrawing);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (unloaded)
        return;
    unloaded = true;
    if (netLink)
        netLink->windowClosing();
    // The window's timers end with it, so no hidden match runs or sounds behind the advert;
    // the Commands window, if shown, stays.
    fraIntro->stopTimer();
    fraLoading->stopTimer();
    fraPlay->setTimerEnabled(false);
    frmAddIn = std::make_unique<AdvertWindow>(*opener, QStringLiteral(TARNWICK_SITE_ROOT));
    frmAddIn->show();
}

} // namespace tarnwick
