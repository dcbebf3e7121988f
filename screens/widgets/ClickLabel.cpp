// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/ClickLabel.h"

#include <QMouseEvent>

namespace tarnwick {

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) { }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    pressed = false;
    event->accept();
    // Dragging off the label before letting go cancels the click, as with any button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tarnwick
