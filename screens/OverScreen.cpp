// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/OverScreen.h"

#include "media/SystemColors.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"
#include "screens/widgets/ClickLabel.h"

namespace tarnwick {

namespace {
// Builds the game-over screen once and rewrites its two texts for each finished match. The
// constructor lays out shapes and labels and passes the labels' clicks on as signals, so the
// window decides what follows them. nameWinner picks heading and name from the two final bar
// widths; the window calls it right after showing the screen.
const QString winnerHeading = QStringLiteral("Game Over!  The Winner Was...");
} // namespace

OverScreen::OverScreen(QWidget *parent) : ScreenFrame("fraOver", SystemColor::menuText, parent)
{
    // Built back to front, so that the first row of the layout ends up in front.
    makeShape(this, QStringLiteral("shpOverExit"), ShapeWidget::Kind::roundedRectangle,
        {296, 216, 161, 41}, SystemColor::appWorkspace, true, SystemColor::activeBorder,
        buttonBorder);
    lblDisCongrats = makeLabel(this, QStringLiteral("lblDisCongrats"), winnerHeading,
        layoutFont(arial, 12, true), SystemColor::inactiveBorder);
    sizeToText(lblDisCongrats, 8, 8);
    lblDisWinner = makeLabel(this, QStringLiteral("lblDisWinner"), QStringLiteral("Player 1"),
        layoutFont(arialBlack, 21.75, true), SystemColor::highlightText, Qt::AlignHCenter);
    sizeToText(lblDisWinner, 155, 40);
    makeShape(this, QStringLiteral("shpOverNew"), ShapeWidget::Kind::roundedRectangle,
        {296, 168, 161, 41}, SystemColor::appWorkspace, true, SystemColor::activeBorder,
        buttonBorder);
    auto *lblOverNew
        = makeLabel<ClickLabel>(this, QStringLiteral("lblOverNew"), QStringLiteral("New Game"),
            layoutFont(arial, 18, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblOverNew->setGeometry(296, 173, 160, 37);
    auto *lblOverExit
        = makeLabel<ClickLabel>(this, QStringLiteral("lblOverExit"), QStringLiteral("Exit Game"),
            layoutFont(arial, 18, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblOverExit->setGeometry(296, 219, 160, 37);

    connect(lblOverNew, &ClickLabel::clicked, this, &OverScreen::newGameClicked);
    connect(lblOverExit, &ClickLabel::clicked, this, &OverScreen::exitClicked);
}

void OverScreen::nameWinner(
    float p1Width, float p2Width, const QString &p1Name, const QString &p2Name)
{
    // The raw twips are compared, not the drawn pixels: 1000 and 1005 both draw as a bar of 67
    // pixels, yet player 2 wins.
    if (p1Width == p2Width) {
        lblDisCongrats->setText(QStringLiteral("It Was A Tie!"));
        lblDisWinner->setText(QStringLiteral("Fair Game"));
    } else {
        // A tie in an earlier match leaves its own heading in this reused label, so it is set back
        // here.
        lblDisCongrats->setText(winnerHeading);
        lblDisWinner->setText(p1Width > p2Width ? p1Name : p2Name);
    }
    // Both labels keep their top left corner and take the size of the new text; at the old size a
    // longer name would be cut off.
    lblDisCongrats->adjustSize();
    lblDisWinner->adjustSize();
}

} // namespace tarnwick
