// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/SetupScreen.h"

#include "match/MatchRules.h"
#include "media/SystemColors.h"
#include "net/Protocol.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"
#include "screens/NameLimit.h"
#include "screens/Product.h"
#include "screens/widgets/ClickLabel.h"

#include <QLineEdit>

namespace tarnwick {

namespace {
// Lays out one player's setup page from pictures, shapes and labels at fixed coordinates, and
// answers what the player chose. The choice between Human and Computer has no field of its own: it
// lives in the border widths of the two shapes, which chooseOption() changes as a pair and
// playerKind() reads back. Clicks on the options and the calls made for network play go through
// that same method, while Next and Close leave the screen as signals.
constexpr int nameLimit = 10;
// A name typed here goes over the network whole.
static_assert(nameLimit == net::nameUnits);
} // namespace

SetupScreen::SetupScreen(int player, QWidget *parent)
    : ScreenFrame(player == 1 ? "fraP1" : "fraP2", SystemColor::menuText, parent)
{
    const QString p = QString::number(player);
    // Puts the player's number into a control's object name: for player 2, "shpP%1Human" becomes
    // "shpP2Human".
    auto name = [&p](const char *pattern) { return QString::fromLatin1(pattern).arg(p); };

    // Built back to front, so that the first row of the layout ends up in front.
    makePicture(this, name("imgSideTankP%1"), "sideTank", 40, 32);
    // Human starts with the chosen border and Computer with the thin one, so playerKind() has an
    // answer before any click.
    shpHuman = makeShape(this, name("shpP%1Human"), ShapeWidget::Kind::roundedRectangle,
        {24, 64, 161, 41}, SystemColor::highlight, true, SystemColor::captionText, chosenBorder);
    // The Next faces are numbered on from the intro's shpPlay1.
    makeShape(this, QStringLiteral("shpPlay%1").arg(player + 1),
        ShapeWidget::Kind::roundedRectangle, {288, 232, 169, 41}, plainGrey, true,
        SystemColor::captionText, thinBorder);
    auto *next = makeLabel<ClickLabel>(this, name("lblP%1Play"), tr("Next"),
        layoutFont(arial, 20.25, true), SystemColor::buttonText, Qt::AlignHCenter);
    next->setGeometry(288, 237, 169, 33);
    humanLabel = makeLabel<ClickLabel>(this, name("lblDisP%1Human"), tr("Human"),
        layoutFont(arial, 18, true), SystemColor::highlightText, Qt::AlignHCenter);
    humanLabel->setGeometry(24, 68, 161, 41);
    shpComp = makeShape(this, name("shpP%1Comp"), ShapeWidget::Kind::roundedRectangle,
        {240, 64, 161, 41}, SystemColor::highlight, false, SystemColor::captionText, thinBorder);
    sizeToText(makeLabel(this, name("lblDisP%1Main"), tr("Player %1:").arg(p),
                   layoutFont(arial, 20.25, true), SystemColor::inactiveBorder),
        16, 16);
    auto *close = makeLabel<ClickLabel>(this, name("lblP%1Close"), QStringLiteral("X"),
        layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    // The visible text is a bare "X", which would tell a screen reader nothing.
    close->setAccessibleName(tr("Close"));
    sizeToText(close, 464, 0);
    sizeToText(makeLabel(this, name("lblDisCRP%1"), noticeLine(), layoutFont(arial, 8.25, false),
                   SystemColor::inactiveBorder),
        168, 280);
    compLabel = makeLabel<ClickLabel>(this, name("lblDisP%1Comp"), tr("Computer"),
        layoutFont(arial, 18, true), SystemColor::highlightText, Qt::AlignHCenter);
    compLabel->setGeometry(240, 68, 161, 41);
    makeLabel(this, name("lblDisP%1Name"), tr("Players Name:"), layoutFont(msSansSerif, 9.75, true),
        SystemColor::buttonShadow)
        ->setGeometry(16, 216, 129, 17);
    // The text is set before the validator is attached, as the validator is given that text when
    // it is made. The validator is a child of the box because setValidator() takes no ownership.
    txtPlayer = new QLineEdit(tr("Player %1").arg(p), this);
    txtPlayer->setObjectName(name("txtP%1"));
    txtPlayer->setAccessibleName(tr("Players Name:"));
    txtPlayer->setGeometry(16, 232, 249, 25);
    txtPlayer->setFrame(false);
    // Ten UTF-16 units, as a maximum length counts them, but never half a character.
    txtPlayer->setValidator(new NameLimit(nameLimit, txtPlayer->text(), txtPlayer));
    txtPlayer->setFont(layoutFont(msSansSerif, 18, true));
    // Starting from the box's own palette keeps its other roles; only the window's text and
    // background colours are swapped.
    QPalette palette = txtPlayer->palette();
    palette.setColor(QPalette::Base, SystemColor::windowText);
    palette.setColor(QPalette::Text, SystemColor::windowBackground);
    txtPlayer->setPalette(palette);

    // Network play's caption, hidden in the local game; in front of the side-view tank.
    netCaptionLabel = makeLabel(this, name("netCaptionP%1"), QString(), layoutFont(arial, 9, true),
        SystemColor::highlightText);
    // Up to three lines, the last where one line always stood: a host's addresses are long.
    netCaptionLabel->setGeometry(16, 160, 260, 51);
    netCaptionLabel->setWordWrap(true);
    // Bottom alignment keeps a one-line caption near y 211, just above the name heading at 216;
    // longer text grows upwards.
    netCaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    netCaptionLabel->hide();

    // Must agree with the borders given to the two shapes above, since chooseOption() does not run
    // here.
    humanLabel->setChosen(true);
    compLabel->setChosen(false);
    // Reading order: the kinds, the name, then the buttons.
    setTabOrder(humanLabel, compLabel);
    // Each call places its second widget right after its first, so the chain has to be built in
    // this order.
    setTabOrder(compLabel, txtPlayer);
    setTabOrder(txtPlayer, next);
    setTabOrder(next, close);

    // The shape to be chosen goes first, the one to be released second.
    connect(humanLabel, &ClickLabel::clicked, this, [this] { chooseOption(shpHuman, shpComp); });
    connect(compLabel, &ClickLabel::clicked, this, [this] { chooseOption(shpComp, shpHuman); });
    connect(next, &ClickLabel::clicked, this, &SetupScreen::nextClicked);
    connect(close, &ClickLabel::clicked, this, &SetupScreen::closeClicked);
}

// Looking at one shape is enough, because chooseOption() never leaves both with the chosen border.
char SetupScreen::playerKind() const
{
    return shpComp->borderWidth() == chosenBorder ? computerKind : humanKind;
}

QString SetupScreen::playerName() const
{
    return txtPlayer->text();
}

void SetupScreen::setNetCaption(const QString &text)
{
    netCaptionLabel->setText(text);
    netCaptionLabel->setVisible(!text.isEmpty());
}

// isVisible() also depends on the parents: while the screen itself is not shown, this gives an
// empty string even if a caption is set.
QString SetupScreen::netCaption() const
{
    return netCaptionLabel->isVisible() ? netCaptionLabel->text() : QString();
}

// Disabled labels receive no clicks, but chooseHuman() still works because it does not go through
// them.
void SetupScreen::setKindEnabled(bool enabled)
{
    humanLabel->setEnabled(enabled);
    compLabel->setEnabled(enabled);
}

// Read-only rather than disabled, so the name keeps its normal colours and can still be selected.
void SetupScreen::setNameEnabled(bool enabled)
{
    txtPlayer->setReadOnly(!enabled);
}

// setText() works on a read-only box too, and it bypasses the validator, so the name appears as
// given.
void SetupScreen::showRemotePlayer(const QString &name)
{
    chooseHuman();
    txtPlayer->setText(name);
}

void SetupScreen::chooseHuman()
{
    chooseOption(shpHuman, shpComp);
}

void SetupScreen::chooseOption(ShapeWidget *chosen, ShapeWidget *other)
{
    // An option that is already chosen is left alone. At the start a click on Computer finds a
    // thin border and passes; a second click finds the chosen border and returns.
    if (chosen->borderWidth() != thinBorder)
        return;
    chosen->setBorderWidth(chosenBorder);
    chosen->setOpaque(true);
    other->setBorderWidth(thinBorder);
    other->setOpaque(false);
    // The argument order varies with the caller, so the labels are set by comparing pointers.
    humanLabel->setChosen(chosen == shpHuman);
    compLabel->setChosen(chosen == shpComp);
}

} // namespace tarnwick
