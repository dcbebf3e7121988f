// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/CommandsWindow.h"

#include "media/SystemColors.h"
#include "screens/Fonts.h"
#include "screens/TaskBar.h"

#include <QCloseEvent>
#include <QListWidget>
#include <array>

namespace tarnwick {

namespace {
// The rows as players read them; "Move Right:  D " keeps its double and trailing space. Each
// is translated as the list is filled; an empty row stays empty.
constexpr std::array<const char *, 17> commandRows{
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "Esc: Exit Game"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "F1: Toggle Background"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "F2: Toggle Command List"),
    "",
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "Player 1:"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Up: Up Arrow"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Down: Down Arrow"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Left: Left Arrow"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Right: Right Arrow"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Shoot: 0"),
    "",
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "Player 2:"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Up: W"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Down: S"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Left: A"),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Move Right:  D "),
    QT_TRANSLATE_NOOP("tarnwick::CommandsWindow", "  Shoot: 1"),
};

constexpr double listPoints = 8.25;
} // namespace

CommandsWindow::CommandsWindow(MatchVars &matchVars)
    : QWidget(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus),
      vars(matchVars), lstShow(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmCMD"));
    setWindowTitle(tr("Commands"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(clientWidth, clientHeight);
    move(0, 0);
    setEnabled(false);
    keepOutOfTaskBar(*this);

    lstShow->setObjectName(QStringLiteral("lstShow"));
    lstShow->setGeometry(0, 0, clientWidth, clientHeight);
    lstShow->setSortingEnabled(false);
    lstShow->setFocusPolicy(Qt::NoFocus);
    // The desktop's small dialog font, so that every row fits the narrow window.
    lstShow->setFont(layoutFont(msSansSerif, listPoints, false));
    // Disabling the window refuses input; it must not grey out the list the players read.
    QPalette palette = lstShow->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, SystemColor::windowBackground);
        palette.setColor(group, QPalette::Text, SystemColor::windowText);
    }
    lstShow->setPalette(palette);

    vars.blnCmdShown = vbTrue;
    for (const char *row : commandRows)
        lstShow->addItem(*row ? tr(row) : QString());
}

void CommandsWindow::unload()
{
    vars.blnCmdShown = vbFalse;
    unloading = true;
    close();
}

void CommandsWindow::closeEvent(QCloseEvent *event)
{
    // A disabled window refuses the window manager's close requests; only F2 unloads it.
    if (unloading)
        event->accept();
    else
        event->ignore();
}

} // namespace tarnwick
