// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/ShapeWidget.h"

#include "media/SystemColors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tarnwick {

namespace {
constexpr qreal cornerRadius = 8;

/// A meter shape as a screen reader sees it: a progress bar with its value.
class MeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit MeterAccessible(ShapeWidget *shape)
        : QAccessibleWidget(shape, QAccessible::ProgressBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(shape()->meterPercent()) + QLatin1Char('%');
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return shape()->meterPercent(); }
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ShapeWidget *shape() const { return static_cast<ShapeWidget *>(widget()); }
};

QAccessibleInterface *meterInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("tarnwick::ShapeWidget"))
        return nullptr;
    auto *shape = static_cast<ShapeWidget *>(object);
    return shape->meterPercent() >= 0 ? new MeterAccessible(shape) : nullptr;
}
} // namespace

ShapeWidget::ShapeWidget(Kind shapeKind, QWidget *parent)
    : QWidget(parent), kind(shapeKind), fill(SystemColor::windowBackground),
      line(SystemColor::windowText)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setMeter(int fullWidth)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(meterInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    meterFull = fullWidth;
}

int ShapeWidget::meterPercent() const
{
    if (meterFull <= 0)
        return -1;
    return std::clamp(width() * 100 / meterFull, 0, 100);
}

void ShapeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (meterFull > 0) {
        QAccessibleValueChangeEvent changed(this, meterPercent());
        QAccessible::updateAccessibility(&changed);
    }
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
    painter.fillPath(outer.subtracted(inner), line);
}

} // namespace tarnwick
