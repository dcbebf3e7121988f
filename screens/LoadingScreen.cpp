// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/LoadingScreen.h"

#include "media/SystemColors.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"

#include <QTimer>

namespace tarnwick {

// Shows a loading notice for one timer interval and then emits waitOver, unless stopTimer cancels
// the wait first.
LoadingScreen::LoadingScreen(QWidget *parent)
    : ScreenFrame("fraLoading", SystemColor::buttonText, parent),
      tmrLoading(makeTimer(this, "tmrLoading", waitInterval))
{
    makePicture(this, QStringLiteral("imgSideTankLoading"), "sideTank", 40, 32);
    sizeToText(
        makeLabel(this, QStringLiteral("lblDisLoading"), tr("Loading..."),
            layoutFont(msSansSerif, 24, false), SystemColor::highlightText, Qt::AlignHCenter),
        157, 104);
    connect(tmrLoading, &QTimer::timeout, this, &LoadingScreen::tmrLoadingTimer);
}

void LoadingScreen::showAndWait()
{
    placeAndShow();
    // Starting a timer that is already running restarts it, so a repeated call begins the full
    // wait again.
    tmrLoading->start();
}

void LoadingScreen::stopTimer()
{
    tmrLoading->stop();
}

void LoadingScreen::tmrLoadingTimer()
{
    // The timer repeats by default, so this stop makes it fire once per wait. It precedes the
    // signal so that a receiver may call showAndWait again.
    tmrLoading->stop();
    emit waitOver();
}

} // namespace tarnwick
