// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "screens/GameHost.h"
#include "screens/WebOpener.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace tarnwick {

class AdvertWindow;
class CommandsWindow;
class IntroScreen;
class LoadingScreen;
class OverScreen;
class PlayScreen;
class SetupScreen;

/// frmMain: the game's one borderless window. It draws the border, holds the six screens of
/// which ShowScreen shows one, leads from screen to screen as their signals say, and on
/// closing stops every timer and shows the advert window. The match state myVars lives here;
/// the rules reach the screens through the window's GameHost.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    /// Makes the window's host from its parts; tests pass one that records.
    using HostMaker = std::function<std::unique_ptr<GameHost>(const GameHost::Parts &)>;

    /// The window loads at once: border drawn, intro shown and its timer running. Without an
    /// opener, a random source or a host maker the desktop's, the clock's and a plain
    /// GameHost are used.
    explicit MainWindow(std::unique_ptr<WebOpener> webOpener = nullptr,
        std::unique_ptr<RandomSource> randomSource = nullptr, const HostMaker &makeHost = nullptr);
    ~MainWindow() override;

    MatchVars myVars;

    /// Hides every screen, then shows the one named by the key (compared exactly) and starts
    /// what it starts; a key of no screen leaves all hidden. An error is shown, and false.
    bool ShowScreen(const std::string &key);

    GameHost &host() const { return *matchHost; }
    CommandsWindow *commandsWindow() const { return matchHost->commandsWindow(); }
    AdvertWindow *advertWindow() const { return frmAddIn.get(); }
    /// The window's persistent drawing: black with the border.
    const QImage &drawing() const { return persistentDrawing; }

    // The timers' events, public so that a test can step them instead of waiting.
    void tmrIntroTimer();
    void tmrLoadingTimer();
    void tmrPlayTimer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void connectScreens();

    QImage persistentDrawing;
    std::unique_ptr<WebOpener> opener;
    std::unique_ptr<RandomSource> random;
    bool unloaded = false;

    IntroScreen *fraIntro;
    SetupScreen *fraP1;
    SetupScreen *fraP2;
    LoadingScreen *fraLoading;
    PlayScreen *fraPlay;
    OverScreen *fraOver;

    // Declared after myVars and the screens' pointers: destroyed before the state it sets
    // and before the screens (the window's children) go.
    std::unique_ptr<GameHost> matchHost;
    std::unique_ptr<AdvertWindow> frmAddIn;
};

} // namespace tarnwick
