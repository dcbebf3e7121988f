// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/ScreenFrame.h"

class QLineEdit;

namespace tarnwick {

class ShapeWidget;

/// fraP1 or fraP2: one player's setup screen, Human or Computer and a name. Both are built
/// alike; the player's number is in the controls' object names (txtP1, shpP2Comp, ...).
class SetupScreen : public ScreenFrame
{
    Q_OBJECT
public:
    /// player is 1 or 2.
    SetupScreen(int player, QWidget *parent);

    /// The chosen kind: 'C' when Computer is chosen, else 'H'.
    char playerKind() const;
    QString playerName() const;

signals:
    void nextClicked();
    void closeClicked();

private:
    void chooseOption(ShapeWidget *chosen, ShapeWidget *other);

    QLineEdit *txtPlayer = nullptr;
    ShapeWidget *shpHuman = nullptr;
    ShapeWidget *shpComp = nullptr;
};

} // namespace tarnwick
