// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/ScreenFrame.h"

namespace tarnwick {

ScreenFrame::ScreenFrame(const char *name, const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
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

bool isEnterKey(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void ScreenFrame::keyPressEvent(QKeyEvent *event)
{
    if (!pressOnEnter(*event, [this] { pressMainButton(); }))
        QWidget::keyPressEvent(event);
}

} // namespace tarnwick
