// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/IntroScreen.h"

#include "media/SystemColors.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"
#include "screens/Product.h"
#include "screens/widgets/ClickLabel.h"
#include "screens/widgets/PictureWidget.h"

#include <QCoreApplication>
#include <QTimer>

namespace tarnwick {

// Plays the animated intro by letting a timer advance a scene and moving the pictures to match it.
// The constructor places the controls at the scene's initial positions, but the animation waits
// for showFromStart, which resets the scene and starts the timer. Each tick then runs introStep,
// redraws through showScene and passes on any sound as a signal. Clicks on Next and X leave as
// signals too, so the owner decides what follows.
IntroScreen::IntroScreen(MatchVars &matchVars, QWidget *parent)
    : ScreenFrame("fraIntro", SystemColor::windowText, parent), vars(matchVars),
      tmrIntro(makeTimer(this, "tmrIntro", stepInterval))
{
    // Built back to front, so that the first row of the layout ends up in front.
    makePicture(this, QStringLiteral("imgSideTank"), "sideTank", 40, 32);
    imgIntroWood
        = makePicture(this, QStringLiteral("imgIntroWood"), "introWood", 64, scene.woodTop);
    makePicture(this, QStringLiteral("imgIntroLogo"), "logo", 16, 16);
    sizeToText(makeLabel(this, QStringLiteral("lblDisCRIntro"), noticeLine(),
                   layoutFont(arial, 8.25, false), SystemColor::inactiveBorder),
        168, 280);
    makeShape(this, QStringLiteral("shpPlay1"), ShapeWidget::Kind::roundedRectangle,
        {288, 232, 169, 41}, plainGrey, true, SystemColor::captionText, thinBorder);
    imgIntroBomb
        = makePicture(this, QStringLiteral("imgIntroBomb"), "introBomb", 80, scene.bombTop);
    auto *lblIntroPlay
        = makeLabel<ClickLabel>(this, QStringLiteral("lblIntroPlay"), QStringLiteral("Next"),
            layoutFont(arial, 20.25, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblIntroPlay->setGeometry(288, 237, 169, 33);
    auto *lblIntroX = makeLabel<ClickLabel>(this, QStringLiteral("lblIntroX"), QStringLiteral("X"),
        layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    sizeToText(lblIntroX, 464, 0);
    picBlueScroll
        = makePicture(this, QStringLiteral("picBlueScroll"), "banner", scene.bannerLeft, 24);
    picBlueScroll->resize(433, 49);
    picBlueScroll->setBackground(SystemColor::menuText);

    connect(tmrIntro, &QTimer::timeout, this, &IntroScreen::tmrIntroTimer);
    connect(lblIntroPlay, &ClickLabel::clicked, this, &IntroScreen::pressMainButton);
    connect(lblIntroX, &ClickLabel::clicked, this, &IntroScreen::closeClicked);
}

void IntroScreen::pressMainButton()
{
    // Stopped before the signal, so no further step falls due while the receivers switch screens.
    tmrIntro->stop();
    emit nextClicked();
}

// The scene is reset and the pictures moved before the frame appears, so a second showing does not
// flash the positions where the last one ended. The first step comes one interval later, after 50
// ms.
void IntroScreen::showFromStart()
{
    resetIntro(vars, scene);
    showScene();
    placeAndShow();
    tmrIntro->start();
}

void IntroScreen::stopTimer()
{
    tmrIntro->stop();
}

void IntroScreen::tmrIntroTimer()
{
    // The banner runs until it has passed the main window's right edge, not the frame's.
    const std::string_view sound = introStep(vars, scene, window()->width());
    showScene();
    // An empty name means this step has no sound. The view is copied into a string for the signal.
    if (!sound.empty())
        emit soundDue(std::string(sound));
    // A click handled here can run pressMainButton inside this call, so it stays the last step,
    // after the scene and sound are done.
    QCoreApplication::processEvents();
}

// Each picture moves along one axis; the other coordinate is read back from the widget, so the
// constructor's placement holds.
void IntroScreen::showScene()
{
    picBlueScroll->move(scene.bannerLeft, picBlueScroll->y());
    imgIntroWood->move(imgIntroWood->x(), scene.woodTop);
    imgIntroBomb->move(imgIntroBomb->x(), scene.bombTop);
    imgIntroBomb->setVisible(scene.bombShown);
}

} // namespace tarnwick
