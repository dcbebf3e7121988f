// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/widgets/ScreenFrame.h"

class QLabel;

namespace tarnwick {

/// fraOver: the game-over screen with the winner's name, New Game and Exit Game.
class OverScreen : public ScreenFrame
{
    Q_OBJECT
public:
    explicit OverScreen(QWidget *parent);

    /// Names the player with the wider health bar (widths in twips); equal bars are a tie.
    void nameWinner(float p1Width, float p2Width, const QString &p1Name, const QString &p2Name);
    /// New Game.
    void pressMainButton() override { emit newGameClicked(); }

signals:
    void newGameClicked();
    void exitClicked();

private:
    QLabel *lblDisWinner = nullptr;
    QLabel *lblDisCongrats = nullptr;
};

} // namespace tarnwick
