// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "screens/GameFlow.h"
#include "screens/GameHost.h"
#include "screens/WebOpener.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class AdvertWindow;
class EnlargedView;
class CommandsWindow;
class GamePads;
class IntroScreen;
class LoadingScreen;
class OverScreen;
class PlayScreen;
class ScreenFrame;
class SetupScreen;

/// frmMain: the game's one borderless window. It draws the border, holds the six screens of
/// which ShowScreen shows one, leads from screen to screen as their signals say, and on
/// closing stops every timer and shows the advert window. The match state myVars lives here;
/// the rules reach the screens through the window's GameHost. Where the local game and the
/// network's differ, the window asks its flow, of which there is always one.
///
/// Only the intro is built with the window. The five other screens, the host and the game
/// pads are built once the window's first picture has been painted, or at their first use
/// before then (any accessor below, a screen switch, the intro's first sound or its Next), so
/// that the first picture waits for nothing it does not show.
class MainWindow : public QWidget, public FlowWindow
{
    Q_OBJECT
public:
    /// Makes the window's host from its parts; tests pass one that records.
    using HostMaker = std::function<std::unique_ptr<GameHost>(const GameHost::Parts &)>;

    /// The window loads at once: border drawn, intro shown and its timer running. Without an
    /// opener, a random source or a host maker the desktop's, the clock's and a plain
    /// GameHost are used; the host is made along with the later screens.
    explicit MainWindow(std::unique_ptr<WebOpener> webOpener = nullptr,
        std::unique_ptr<RandomSource> randomSource = nullptr, const HostMaker &makeHost = nullptr);
    ~MainWindow() override;

    /// Hides every screen, then shows the one given and starts what it starts; a value of no
    /// screen leaves all hidden. An error is shown, and false.
    bool ShowScreen(Screen screen) override;

    MatchVars &matchVars() override { return myVars; }
    GameHost &host() const override { return *laterScreens().host; }
    CommandsWindow *commandsWindow() const { return host().commandsWindow(); }
    AdvertWindow *advertWindow() const { return frmAddIn.get(); }
    GamePads &gamePads() const { return *laterScreens().pads; }

    /// The flow from now on, such as a network game's; the window starts with the local one.
    /// The flow it replaces goes once the event that asked for it is done.
    void setFlow(std::unique_ptr<GameFlow> next);
    GameFlow &flow() const { return *currentFlow; }
    void playLocally() override;
    SetupScreen &setupScreen(int player) const override
    {
        return player == 1 ? *laterScreens().fraP1 : *laterScreens().fraP2;
    }
    PlayScreen &playScreen() const override { return *laterScreens().fraPlay; }
    LoadingScreen &loadingScreen() const override { return *laterScreens().fraLoading; }
    bool overShown() const override;

    // The timers' events, public so that a test can step them instead of waiting.
    void tmrIntroTimer();
    void tmrLoadingTimer();
    void tmrPlayTimer();

    /// F11: full screen, the window's picture enlarged by a whole number and centred on black;
    /// again, the window as it was, where it was.
    void toggleFullScreen();
    bool enlarged() const { return enlargedView != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A press on the window that no control takes moves it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// The screens the intro's first picture does not show, the host that works on them, and
    /// the pads.
    struct LaterScreens
    {
        SetupScreen *fraP1;
        SetupScreen *fraP2;
        LoadingScreen *fraLoading;
        PlayScreen *fraPlay;
        OverScreen *fraOver;
        std::unique_ptr<GameHost> host;
        // Destroyed before the host and the state it reads.
        std::unique_ptr<GamePads> pads;
    };

    /// The later screens, built at the first call.
    const LaterScreens &laterScreens() const;
    void buildLaterScreens();
    /// Every screen built so far, the intro first.
    std::vector<ScreenFrame *> builtFrames() const;
    void load();
    void connectIntro();
    void connectLaterScreens();
    void connectPads();

    QImage persistentDrawing;
    std::unique_ptr<WebOpener> opener;
    std::unique_ptr<RandomSource> random;
    HostMaker hostMaker;
    bool unloaded = false;
    EnlargedView *enlargedView = nullptr;
    QPoint normalPlace; ///< where the window was before full screen
    /// Where the pointer holds the window, while it is dragged by hand: only where the
    /// desktop cannot move it itself.
    std::optional<QPoint> dragHold;
    bool ticking = false;

    MatchVars myVars;
    IntroScreen *fraIntro;

    // Declared after myVars: the host in it is destroyed before the state it sets and before
    // the screens (the window's children) go.
    std::unique_ptr<LaterScreens> later;
    std::unique_ptr<AdvertWindow> frmAddIn;
    // Destroyed first: it works on the host and the screens.
    std::unique_ptr<GameFlow> currentFlow;
};

} // namespace tarnwick
