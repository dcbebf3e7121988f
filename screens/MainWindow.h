// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"
#include "match/MatchVars.h"
#include "media/SoundPlayer.h"
#include "screens/WebOpener.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QTimer;

namespace tarnwick {

class AdvertWindow;
class ClickLabel;
class CommandsWindow;
class PictureWidget;
class PlaySurface;
class ShapeWidget;

/// frmMain: the game's one borderless window. Its six screens are child frames of which
/// ShowScreen shows one; it owns the shared state myVars, the three timers, the Commands
/// window and, once the window is closed, the advert window. It is the match rules' host.
class MainWindow : public QWidget, public MatchHost
{
    Q_OBJECT
public:
    /// The window loads at once: border drawn, intro shown and its timer running.
    /// Without an opener or a random source the desktop's and the clock's are used.
    explicit MainWindow(std::unique_ptr<WebOpener> opener = nullptr,
        std::unique_ptr<RandomSource> random = nullptr);
    ~MainWindow() override;

    MatchVars myVars;

    // The rules' host.
    int pictureWidth(std::string_view name) const override;
    int pictureHeight(std::string_view name) const override;
    int surfaceWidth() const override;
    int surfaceHeight() const override;
    bool ShowScreen(const std::string &key) override;
    bool PlayWav(const std::string &fileName) override;
    void showCommands() override;
    void unloadCommands() override;
    void focusPlaySurface() override;
    void showPlayFrame() override;
    void copyPlayerNames() override;
    void setPlayTimerEnabled(bool enabled) override;
    void DrawField() override;
    void processEvents() override;
    void showError(const std::string &description) override;

    // Timer events, public so that a test can step them instead of waiting.
    void tmrIntroTimer();
    void tmrLoadingTimer();
    void tmrPlayTimer();

    /// The window's persistent drawing: black with the border.
    const QImage &drawing() const { return persistentDrawing; }
    CommandsWindow *commandsWindow() const { return frmCMD.get(); }
    AdvertWindow *advertWindow() const { return frmAddIn.get(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    QWidget *makeFrame(const char *name, const QColor &background);
    void buildIntro();
    void buildSetup(int player);
    void buildLoading();
    void buildPlay();
    void buildOver();
    void placeAndShow(QWidget *frame);
    void nameWinner();
    void syncHealthBars();
    void chooseOption(ShapeWidget *chosen, ShapeWidget *other);
    void lblIntroPlayClick();
    void lblP1PlayClick();
    void lblP2PlayClick();

    QImage persistentDrawing;
    SoundPlayer sound;
    std::unique_ptr<WebOpener> opener;
    std::unique_ptr<RandomSource> random;
    bool unloaded = false;

    QWidget *fraIntro = nullptr;
    QWidget *fraP1 = nullptr;
    QWidget *fraP2 = nullptr;
    QWidget *fraLoading = nullptr;
    QWidget *fraPlay = nullptr;
    QWidget *fraOver = nullptr;

    QTimer *tmrIntro = nullptr;
    QTimer *tmrLoading = nullptr;
    QTimer *tmrPlay = nullptr;

    PictureWidget *picBlueScroll = nullptr;
    PictureWidget *imgIntroBomb = nullptr;
    PictureWidget *imgIntroWood = nullptr;

    QLineEdit *txtP1 = nullptr;
    QLineEdit *txtP2 = nullptr;
    ShapeWidget *shpP1Human = nullptr;
    ShapeWidget *shpP1Comp = nullptr;
    ShapeWidget *shpP2Human = nullptr;
    ShapeWidget *shpP2Comp = nullptr;

    QLabel *lblDisP1 = nullptr;
    QLabel *lblDisP2 = nullptr;
    ShapeWidget *shpP1TOP = nullptr;
    ShapeWidget *shpP2TOP = nullptr;
    PlaySurface *picPlay = nullptr;

    QLabel *lblDisWinner = nullptr;
    QLabel *lblDisCongrats = nullptr;

    // Declared after myVars: it is destroyed first and never outlives the flag it sets.
    std::unique_ptr<CommandsWindow> frmCMD;
    std::unique_ptr<AdvertWindow> frmAddIn;
};

} // namespace tarnwick
