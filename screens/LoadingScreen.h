// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/widgets/ScreenFrame.h"

class QTimer;

namespace tarnwick {

/// fraLoading: "Loading..." over the side-view tank for two seconds before the match.
class LoadingScreen : public ScreenFrame
{
    Q_OBJECT
public:
    static constexpr int waitInterval = 2000;

    explicit LoadingScreen(QWidget *parent);

    /// Shows the screen and starts tmrLoading.
    void showAndWait();
    void stopTimer();
    /// The event of tmrLoading: the timer stops, then the wait is over.
    void tmrLoadingTimer();

signals:
    void waitOver();

private:
    QTimer *tmrLoading;
};

} // namespace tarnwick
