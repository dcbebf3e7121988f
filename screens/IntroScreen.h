// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/IntroStep.h"
#include "match/MatchVars.h"
#include "screens/widgets/ScreenFrame.h"

#include <string>

class QTimer;

namespace tarnwick {

class PictureWidget;

/// fraIntro: the animated intro. Its timer tmrIntro steps the animation that introStep
/// computes; the pictures only show the scene it leaves.
class IntroScreen : public ScreenFrame
{
    Q_OBJECT
public:
    static constexpr int stepInterval = 50;

    IntroScreen(MatchVars &vars, QWidget *parent);

    /// Shows the intro from its start and starts its timer.
    void showFromStart();
    void stopTimer();
    /// One step of tmrIntro, then pending events run.
    void tmrIntroTimer();
    /// Next.
    void pressMainButton() override;

signals:
    /// Next was clicked; the timer has stopped already.
    void nextClicked();
    void closeClicked();
    /// A step starts a sound.
    void soundDue(const std::string &fileName);

private:
    void showScene();

    MatchVars &vars;
    IntroScene scene;
    QTimer *tmrIntro;
    PictureWidget *picBlueScroll = nullptr;
    PictureWidget *imgIntroBomb = nullptr;
    PictureWidget *imgIntroWood = nullptr;
};

} // namespace tarnwick
