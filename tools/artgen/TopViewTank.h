// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace artgen {

/// Colours of a tank: Player 1's blue one or Player 2's wooden one.
struct TankLivery
{
    QColor hull;
    QColor track;
    QColor turret;
    QColor barrel;
    bool woodGrain = false;
};

TankLivery blueLivery();
TankLivery woodLivery();

/// Paints a tank seen from above into box, gun pointing right (towards +x). The box's
/// height is the tank's width across both tracks; the barrel reaches the box's right edge.
void paintTopViewTank(QPainter &p, const QRectF &box, const TankLivery &livery);

} // namespace artgen
