// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/widgets/ScreenFrame.h"

class QLabel;
class QLineEdit;

namespace tarnwick {

class ClickLabel;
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
    /// Next.
    void pressMainButton() override { emit nextClicked(); }

    // Network play only; the local game never calls these.
    /// A one-line caption above the name box, such as "Waiting for Player 2..."; "" hides it.
    void setNetCaption(const QString &text);
    QString netCaption() const;
    /// Whether the kind and the name may be chosen here; a player on the other computer
    /// chooses there.
    void setKindEnabled(bool enabled);
    void setNameEnabled(bool enabled);
    /// Human, and the name given: a player who chose on the other computer.
    void showRemotePlayer(const QString &name);
    /// Human, the one kind a network player can be.
    void chooseHuman();

signals:
    void nextClicked();
    void closeClicked();

private:
    void chooseOption(ShapeWidget *chosen, ShapeWidget *other);

    QLineEdit *txtPlayer = nullptr;
    QLabel *netCaptionLabel = nullptr;
    ClickLabel *humanLabel = nullptr;
    ClickLabel *compLabel = nullptr;
    ShapeWidget *shpHuman = nullptr;
    ShapeWidget *shpComp = nullptr;
};

} // namespace tarnwick
