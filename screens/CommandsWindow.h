// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"

#include <QWidget>

class QListWidget;

namespace tarnwick {

/// frmCMD: the small read-only window listing the game's keys. Creating it is its load (it
/// sets blnCmdShown and fills the list anew); unload() clears the flag. It never takes the
/// keyboard: it is disabled, asks the window manager for no focus and is never activated.
class CommandsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int clientWidth = 145;
    static constexpr int clientHeight = 301;

    explicit CommandsWindow(MatchVars &vars);

    /// The unload event: the flag goes false and the window closes. Destroy it afterwards.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    MatchVars &vars;
    QListWidget *lstShow;
    bool unloading = false;
};

} // namespace tarnwick
