// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/PlayScreen.h"

#include "media/SystemColors.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"
#include "screens/widgets/PlaySurface.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {
// Lays out the match screen and links it to the window without running any rules itself. Timer
// timeouts and the play surface's key codes are passed on as signals; in the other direction,
// callers set the names, the bar widths and the timer. Bar widths are held in twips in the match
// state and become pixels through barPixels.
constexpr float twipsPerPixel = 15;

// Rounds to the nearest pixel, by default a half to the even one: 1995 twips give 133, the full
// bar, and 37.5 give 2. A width below zero counts as zero.
int barPixels(float twips)
{
    return static_cast<int>(std::nearbyint(std::max(0.0f, twips) / twipsPerPixel));
}
} // namespace

PlayScreen::PlayScreen(QWidget *parent)
    : ScreenFrame("fraPlay", SystemColor::windowText, parent),
      tmrPlay(makeTimer(this, "tmrPlay", tickInterval))
{
    // Built back to front, so that the first row of the layout ends up in front.
    picPlay = new PlaySurface(this);
    picPlay->setObjectName(QStringLiteral("picPlay"));
    picPlay->move(8, 24);
    makeShape(this, QStringLiteral("shpP1BG"), ShapeWidget::Kind::rectangle, {4, 4, 133, 17},
        SystemColor::activeBorder, true, SystemColor::windowText, thinBorder);
    makeShape(this, QStringLiteral("shpP2BG"), ShapeWidget::Kind::rectangle, {336, 272, 133, 17},
        SystemColor::activeBorder, true, SystemColor::windowText, thinBorder);
    // Lies exactly over shpP2BG, which shows from the right as this bar shrinks.
    shpP2TOP = makeShape(this, QStringLiteral("shpP2TOP"), ShapeWidget::Kind::rectangle,
        {336, 272, 133, 17}, SystemColor::highlight, true, SystemColor::windowText, thinBorder);
    shpP1TOP = makeShape(this, QStringLiteral("shpP1TOP"), ShapeWidget::Kind::rectangle,
        {4, 4, 133, 17}, SystemColor::highlight, true, SystemColor::windowText, thinBorder);
    lblDisP1 = makeLabel(this, QStringLiteral("lblDisP1"), QStringLiteral("Player 1"),
        layoutFont(arial, 9, true), SystemColor::highlightText);
    lblDisP1->setGeometry(144, 8, 134, 15);
    lblDisP2 = makeLabel(this, QStringLiteral("lblDisP2"), QStringLiteral("Player 2"),
        layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    lblDisP2->setGeometry(216, 272, 110, 15);

    connect(tmrPlay, &QTimer::timeout, this, &PlayScreen::tickDue);
    connect(picPlay, &PlaySurface::keyCodeDown, this, &PlayScreen::keyCodeDown);
    connect(picPlay, &PlaySurface::keyCodeUp, this, &PlayScreen::keyCodeUp);
}

void PlayScreen::setPlayerNames(const QString &p1, const QString &p2)
{
    lblDisP1->setText(p1);
    lblDisP2->setText(p2);
}

QString PlayScreen::playerName(int player) const
{
    // Any number but 1 means player 2. The labels themselves are where this screen keeps the
    // names.
    return player == 1 ? lblDisP1->text() : lblDisP2->text();
}

void PlayScreen::syncHealthBars(const MatchVars &v)
{
    shpP1TOP->resize(barPixels(v.shpP1TOPWidth), shpP1TOP->height());
    shpP2TOP->resize(barPixels(v.shpP2TOPWidth), shpP2TOP->height());
}

bool PlayScreen::timerEnabled() const
{
    return tmrPlay->isActive();
}

void PlayScreen::setTimerEnabled(bool enabled)
{
    // Starting a timer that already runs begins its interval afresh, so the next tick comes a full
    // 80 ms after this call.
    if (enabled)
        tmrPlay->start();
    else
        tmrPlay->stop();
}

} // namespace tarnwick
