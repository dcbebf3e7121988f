// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"
#include "screens/widgets/ScreenFrame.h"

class QLabel;
class QTimer;

namespace tarnwick {

class PlaySurface;
class ShapeWidget;

/// fraPlay: the match's screen, the players' names, their health bars and the play surface
/// picPlay. Its timer tmrPlay asks for a play tick every 80 ms while a match runs; the keys
/// pressed on picPlay come out as key codes.
class PlayScreen : public ScreenFrame
{
    Q_OBJECT
public:
    static constexpr int tickInterval = 80;

    explicit PlayScreen(QWidget *parent);

    PlaySurface &field() const { return *picPlay; }
    void setPlayerNames(const QString &p1, const QString &p2);
    /// The name shown for player 1 or 2.
    QString playerName(int player) const;
    /// Sizes the health bars to the widths held in the match state.
    void syncHealthBars(const MatchVars &v);
    void setTimerEnabled(bool enabled);
    bool timerEnabled() const;

signals:
    void tickDue();
    void keyCodeDown(int code);
    void keyCodeUp(int code);

private:
    QTimer *tmrPlay;
    QLabel *lblDisP1 = nullptr;
    QLabel *lblDisP2 = nullptr;
    ShapeWidget *shpP1TOP = nullptr;
    ShapeWidget *shpP2TOP = nullptr;
    PlaySurface *picPlay = nullptr;
};

} // namespace tarnwick
