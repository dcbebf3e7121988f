// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/PictureWidget.h"

#include <QPainter>

namespace tarnwick {

PictureWidget::PictureWidget(const QImage &image, QWidget *parent) : QWidget(parent), picture(image)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(picture.size());
}

void PictureWidget::setBackground(const QColor &color)
{
    background = color;
    update();
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (background.isValid())
        painter.fillRect(rect(), background);
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace tarnwick
