// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/GameHost.h"

#include "match/PlayTick.h"
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "screens/CommandsWindow.h"
#include "screens/Controls.h"
#include "screens/MainWindow.h"
#include "screens/PlayScreen.h"
#include "screens/SetupScreen.h"
#include "screens/widgets/PlaySurface.h"

#include <QCoreApplication>

namespace tarnwick {

namespace {
// The rules' names are ASCII; looked up as they are, without a string made on every tick.
QLatin1String pictureName(std::string_view name)
{
    return QLatin1String(name.data(), qsizetype(name.size()));
}
} // namespace

GameHost::GameHost(const Parts &hostParts) : with(hostParts)
{
    sound.setErrorReporter([this](const std::string &description) { showError(description); });
}

GameHost::~GameHost() = default;

void GameHost::playTick()
{
    // Its last step, processEvents, brings the health bars up to date.
    tarnwick::playTick(with.vars, *this, with.random);
}

int GameHost::pictureWidth(std::string_view name) const
{
    return SpriteSheet::frmHold().width(pictureName(name));
}

int GameHost::pictureHeight(std::string_view name) const
{
    return SpriteSheet::frmHold().height(pictureName(name));
}

int GameHost::surfaceWidth() const
{
    return with.fraPlay.field().surface().width();
}

int GameHost::surfaceHeight() const
{
    return with.fraPlay.field().surface().height();
}

bool GameHost::ShowScreen(Screen screen)
{
    return with.window.ShowScreen(screen);
}

bool GameHost::PlayWav(const std::string &fileName)
{
    // Network play sends the host's sounds on to the guest.
    with.window.flow().soundStarted(fileName);
    return sound.PlayWav(fileName);
}

void GameHost::showCommands()
{
    if (!frmCMD)
        frmCMD = std::make_unique<CommandsWindow>(with.vars);
    if (!frmCMD->isVisible())
        frmCMD->show();
}

void GameHost::unloadCommands()
{
    if (!frmCMD)
        return;
    frmCMD->unload();
    frmCMD.reset();
}

void GameHost::focusPlaySurface()
{
    // The window itself may be activated; the Commands window never is, so it never takes
    // the keyboard from the field.
    if (with.window.isVisible() && !with.window.isActiveWindow())
        with.window.activateWindow();
    with.fraPlay.field().setFocus(Qt::OtherFocusReason);
}

void GameHost::showPlayFrame()
{
    with.fraPlay.placeAndShow();
    with.fraPlay.syncHealthBars(with.vars);
}

void GameHost::copyPlayerNames()
{
    with.fraPlay.setPlayerNames(with.fraP1.playerName(), with.fraP2.playerName());
}

void GameHost::setPlayTimerEnabled(bool enabled)
{
    with.fraPlay.setTimerEnabled(enabled);
}

void GameHost::DrawField()
{
    PlaySurface &picPlay = with.fraPlay.field();
    tarnwick::DrawField(picPlay.surface(), with.vars,
        [this](const std::string &description) { showError(description); });
    picPlay.updateDrawing();
}

void GameHost::processEvents()
{
    with.fraPlay.syncHealthBars(with.vars);
    QCoreApplication::processEvents();
}

void GameHost::showError(const std::string &description)
{
    showMessageBox(&with.window, QMessageBox::NoIcon, QString::fromStdString(description));
}

} // namespace tarnwick
