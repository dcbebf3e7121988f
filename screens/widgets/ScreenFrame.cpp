// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/ScreenFrame.h"

namespace tarnwick {

// Builds a screen hidden, at a fixed place and in one background colour, and restores that place
// whenever placeAndShow() shows it.
ScreenFrame::ScreenFrame(const char *name, const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
    // Without this a child widget would leave the palette's Window colour unpainted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    hide();
}

void ScreenFrame::placeAndShow()
{
    setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
    show();
}

} // namespace tarnwick
