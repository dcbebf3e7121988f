// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/PictureWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tarnwick {

namespace {

// Premultiplied, a picture with transparent pixels is blended in one pass on the painting
// thread; as it comes from the art, Qt's general path blends it, spread over its thread pool.
QImage forPainting(const QImage &image)
{
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : image;
}

} // namespace

void paintPicture(
    QPainter &painter, const QRegion &region, const QImage &picture, const QColor &background)
{
    for (const QRect &part : region) {
        painter.setClipRect(part);
        if (background.isValid())
            painter.fillRect(part, background);
        const QRect source = part & picture.rect();
        if (!source.isEmpty())
            painter.drawImage(source.topLeft(), picture, source);
    }
}

PictureWidget::PictureWidget(const QImage &image, QWidget *parent)
    : QWidget(parent), picture(forPainting(image))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(picture.size());
}

void PictureWidget::setBackground(const QColor &color)
{
    background = color;
    update();
}

void PictureWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->region(), picture, background);
}

} // namespace tarnwick
