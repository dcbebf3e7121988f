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
#include "screens/OverScreen.h"
#include "screens/PlayScreen.h"
#include "screens/Product.h"
#include "screens/SetupScreen.h"
#include "screens/XdgOpener.h"
#include "screens/widgets/EnlargedView.h"
#include "screens/widgets/PictureWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <exception>

namespace tarnwick {

MainWindow::MainWindow(std::unique_ptr<WebOpener> webOpener,
    std::unique_ptr<RandomSource> randomSource, const HostMaker &makeHost)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), opener(std::move(webOpener)),
      random(std::move(randomSource)), hostMaker(makeHost), fraIntro(new IntroScreen(myVars, this))
{
    if (!opener)
        opener = std::make_unique<XdgOpener>();
    if (!random)
        random = std::make_unique<ClockRandomSource>();

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productTitle());
    setWindowIcon(QIcon(QPixmap::fromImage(art("icon"))));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Whichever screen and control has the keyboard; a held F11 toggles once.
    auto *fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreenKey->setAutoRepeat(false);
    connect(fullScreenKey, &QShortcut::activated, this, &MainWindow::toggleFullScreen);
    currentFlow = std::make_unique<LocalFlow>(*this);
    connectIntro();
    load();
}

MainWindow::~MainWindow() = default;

const MainWindow::LaterScreens &MainWindow::laterScreens() const
{
    // Building them changes nothing a caller sees but the moment they are made.
    if (!later)
        const_cast<MainWindow *>(this)->buildLaterScreens();
    return *later;
}

void MainWindow::buildLaterScreens()
{
    auto screens = std::make_unique<LaterScreens>();
    screens->fraP1 = new SetupScreen(1, this);
    screens->fraP2 = new SetupScreen(2, this);
    screens->fraLoading = new LoadingScreen(this);
    screens->fraPlay = new PlayScreen(this);
    screens->fraOver = new OverScreen(this);
    const GameHost::Parts parts{
        *this, myVars, *screens->fraPlay, *screens->fraP1, *screens->fraP2, *random};
    screens->host = hostMaker ? hostMaker(parts) : std::make_unique<GameHost>(parts);
    screens->pads = std::make_unique<GamePads>(myVars);
    later = std::move(screens);
    connectLaterScreens();
    connectPads();
}

std::vector<ScreenFrame *> MainWindow::builtFrames() const
{
    if (!later)
        return {fraIntro};
    return {
        fraIntro, later->fraP1, later->fraP2, later->fraLoading, later->fraPlay, later->fraOver};
}

void MainWindow::connectIntro()
{
    connect(fraIntro, &IntroScreen::soundDue, this,
        [this](const std::string &fileName) { host().PlayWav(fileName); });
    connect(fraIntro, &IntroScreen::nextClicked, this, [this] { currentFlow->introNext(); });
    connect(fraIntro, &IntroScreen::closeClicked, this, &QWidget::close);
}

void MainWindow::connectLaterScreens()
{
    GameHost &rules = *later->host;
    SetupScreen *fraP1 = later->fraP1;
    SetupScreen *fraP2 = later->fraP2;
    PlayScreen *fraPlay = later->fraPlay;
    // Next switches first and sounds after; only then is the player's kind written (Player
    // 2's Next in the flow does the same).
    connect(fraP1, &SetupScreen::nextClicked, this, [this, &rules, fraP1] {
        ShowScreen(Screen::Player2);
        rules.PlayWav(std::string(shotSound));
        myVars.strPlayers.assign(1, fraP1->playerKind());
    });
    connect(fraP2, &SetupScreen::nextClicked, this, [this] { currentFlow->player2Next(); });
    connect(
        later->fraLoading, &LoadingScreen::waitOver, this, [this] { ShowScreen(Screen::Play); });
    connect(fraPlay, &PlayScreen::tickDue, this, &MainWindow::tmrPlayTimer);
    // Where the keyboard reaches the key table that the play tick reads; the pads are told
    // after it, so that a key let go keeps a pad's hold on the same slot.
    connect(fraPlay, &PlayScreen::keyCodeDown, this, [this](int code) {
        keyDown(myVars, code);
        later->pads->keySlots().keyPressed(code);
    });
    connect(fraPlay, &PlayScreen::keyCodeUp, this, [this](int code) {
        keyUp(myVars, code);
        later->pads->keySlots().keyReleased(code);
    });
    connect(
        later->fraOver, &OverScreen::newGameClicked, this, [this] { ShowScreen(Screen::Intro); });

    connect(fraP1, &SetupScreen::closeClicked, this, &QWidget::close);
    connect(fraP2, &SetupScreen::closeClicked, this, &QWidget::close);
    connect(later->fraOver, &OverScreen::exitClicked, this, &QWidget::close);
}

void MainWindow::connectPads()
{
    connect(later->pads.get(), &GamePads::mainButtonPressed, this, [this] {
        // Not behind a message box, nor once the window has closed: a click could not
        // reach the button then either.
        if (unloaded || QApplication::activeModalWidget())
            return;
        for (ScreenFrame *frame : builtFrames()) {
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
    ShowScreen(Screen::Intro);
}

bool MainWindow::ShowScreen(Screen screen)
{
    try {
        for (ScreenFrame *frame : builtFrames())
            frame->hide();
        switch (screen) {
        case Screen::Intro:
            fraIntro->showFromStart();
            break;
        case Screen::Player1:
            laterScreens().fraP1->placeAndShow();
            break;
        case Screen::Player2:
            laterScreens().fraP2->placeAndShow();
            break;
        case Screen::Loading:
            laterScreens().fraLoading->showAndWait();
            break;
        case Screen::Play:
            startMatch(myVars, host());
            later->pads->keySlots().matchStarted();
            later->fraPlay->syncHealthBars(myVars);
            // The screen is painted only once this event is done: drawn here, its first
            // picture is the field as the first tick finds it, not a bare black surface.
            later->host->DrawField();
            break;
        case Screen::Over: {
            OverScreen &fraOver = *laterScreens().fraOver;
            fraOver.placeAndShow();
            fraOver.nameWinner(myVars.shpP1TOPWidth, myVars.shpP2TOPWidth,
                later->fraPlay->playerName(1), later->fraPlay->playerName(2));
            break;
        }
        }
        takeKeysOnShownScreen();
        currentFlow->screenShown(screen);
        return true;
    } catch (const std::exception &error) {
        host().showError(error.what());
        return false;
    }
}

void MainWindow::takeKeysOnShownScreen()
{
    // The screen itself holds the focus, so Enter reaches it and Tab starts at its first
    // control, and nothing shows a focus mark; the play surface keeps the focus it was given.
    for (ScreenFrame *frame : builtFrames()) {
        if (!frame->isHidden() && !frame->isAncestorOf(focusWidget()))
            frame->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::tmrIntroTimer()
{
    fraIntro->tmrIntroTimer();
}

void MainWindow::tmrLoadingTimer()
{
    laterScreens().fraLoading->tmrLoadingTimer();
}

void MainWindow::tmrPlayTimer()
{
    // A box opened inside a tick runs an event loop of its own, in which tmrPlay, once started
    // again (a new match, as the host's Play message starts one), fires anew: such an event
    // runs, but no tick begins inside another.
    if (ticking)
        return;
    const QScopedValueRollback<bool> inTick(ticking, true);
    // Whatever the pads did up to now counts for this tick.
    GamePads &pads = gamePads();
    pads.poll();
    pads.keySlots().setGuest(currentFlow->padsPlayPlayer2Only());
    pads.keySlots().tickBegins();
    currentFlow->playTick();
    pads.keySlots().tickEnded();
}

void MainWindow::setFlow(std::unique_ptr<GameFlow> next)
{
    // The flow replaced may be the one whose step asked for it; the window's child until its
    // event is done, so that it goes with the window if no event loop runs again.
    GameFlow *old = currentFlow.release();
    old->setParent(this);
    old->deleteLater();
    currentFlow = std::move(next);
}

void MainWindow::playLocally()
{
    setFlow(std::make_unique<LocalFlow>(*this));
}

bool MainWindow::overShown() const
{
    return later && later->fraOver->isVisible();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->region(), persistentDrawing);
    // Once the first picture is out, the rest of the window is built.
    if (!later)
        QTimer::singleShot(0, this, [this] { laterScreens(); });
}

void MainWindow::toggleFullScreen()
{
    if (enlargedView == nullptr) {
        normalPlace = pos();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        enlargedView = new EnlargedView(persistentDrawing, this);
        enlargedView->show();
        showFullScreen();
        return;
    }
    enlargedView->hide();
    enlargedView->deleteLater();
    enlargedView = nullptr;
    setFixedSize(persistentDrawing.size());
    showNormal();
    move(normalPlace);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || enlargedView != nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The desktop moves the window as it moves a title bar; by hand where it cannot.
    QWindow *handle = windowHandle();
    if (handle == nullptr || !handle->startSystemMove())
        dragHold = event->globalPosition().toPoint() - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (dragHold && event->buttons().testFlag(Qt::LeftButton))
        move(event->globalPosition().toPoint() - *dragHold);
    QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragHold.reset();
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (unloaded)
        return;
    unloaded = true;
    currentFlow->windowClosing();
    // The window's timers end with it, so no hidden match runs or sounds behind the advert;
    // the Commands window, if shown, stays.
    fraIntro->stopTimer();
    if (later) {
        later->fraLoading->stopTimer();
        later->fraPlay->setTimerEnabled(false);
    }
    frmAddIn = std::make_unique<AdvertWindow>(*opener, QStringLiteral(TARNWICK_SITE_ROOT));
    frmAddIn->show();
    // The keys go to the window that is left.
    frmAddIn->activateWindow();
}

} // namespace tarnwick
