// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/ShapeWidget.h"

#include "media/SystemColors.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnwick {

namespace {
// Paints a bordered shape from two nested paths, the widget's bounds and the same rectangle inset
// by the border width. The setters store a value and request a repaint, and the paths are built
// afresh at each paint.
constexpr qreal cornerRadius = 8;
} // namespace

ShapeWidget::ShapeWidget(Kind shapeKind, QWidget *parent)
    : QWidget(parent), kind(shapeKind), fill(SystemColor::windowBackground),
      line(SystemColor::windowText)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setBorderWidth(int width)
{
    border = width;
    update();
}

void ShapeWidget::setOpaque(bool value)
{
    opaque = value;
    update();
}

void ShapeWidget::setFillColor(const QColor &color)
{
    fill = color;
    update();
}

void ShapeWidget::setBorderColor(const QColor &color)
{
    line = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    const QRectF outerRect(rect());
    const QRectF innerRect = outerRect.adjusted(border, border, -border, -border);
    QPainterPath outer;
    QPainterPath inner;
    if (kind == Kind::roundedRectangle) {
        outer.addRoundedRect(outerRect, cornerRadius, cornerRadius);
        // Keeps the border evenly wide round the corners: a border of 3 gives an inner radius of 8
        // - 3 = 5. From 8 up the radius stays 0.
        const qreal innerRadius = std::max<qreal>(cornerRadius - border, 0);
        inner.addRoundedRect(innerRect, innerRadius, innerRadius);
    } else {
        outer.addRect(outerRect);
        inner.addRect(innerRect);
    }
    // No antialiasing: edges stay whole pixels, also when the window is scaled up.
    QPainter painter(this);
    if (opaque)
        painter.fillPath(inner, fill);
    // Outer minus inner leaves just the ring, so the middle stays see-through when no fill was
    // painted.
    painter.fillPath(outer.subtracted(inner), line);
}

} // namespace tarnwick
