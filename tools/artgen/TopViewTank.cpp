// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/TopViewTank.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace artgen {

// Draws a tank seen from above with QPainter, deriving its sizes from the box so that one routine
// serves large and small pictures. The two livery functions supply the colours and the grain flag.
// paintTopViewTank then lays down tracks, hull, barrel and turret in that order, and the order
// matters because later shapes hide the edges and ends of earlier ones. A box less than 16 units
// high gets a plainer drawing, which leaves early after the dome.
TankLivery blueLivery()
{
    return {QColor(52, 36, 140), QColor(196, 196, 200), QColor(200, 202, 212),
        QColor(214, 214, 220), false};
}

// The final flag makes paintTopViewTank draw plank seams where the other livery gets engine slats.
TankLivery woodLivery()
{
    return {QColor(200, 150, 96), QColor(150, 150, 150), QColor(140, 142, 146), QColor(70, 58, 48),
        true};
}

void paintTopViewTank(QPainter &p, const QRectF &box, const TankLivery &livery)
{
    // Each way out below needs its own restore, or the caller's painter would keep the
    // translation, pen and brush set here.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(box.topLeft());
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal bodyLength = w * 0.74;
    const qreal trackWidth = h * 0.24;
    // One unit wide up to a height of 28, then in proportion: a box 56 high gets an outline of 2.
    const qreal outline = std::max<qreal>(1.0, h / 28.0);
    const QColor ink(20, 16, 14);
    // Below this size details turn to mud; a small tank keeps only its big shapes.
    constexpr qreal detailedFrom = 16;
    const bool detailed = h >= detailedFrom;

    // Tracks: a dark belt with lighter tread plates across it.
    for (const qreal top : {qreal(0), h - trackWidth}) {
        const QRectF belt(0, top, bodyLength, trackWidth);
        p.setPen(QPen(ink, outline));
        p.setBrush(livery.track.darker(170));
        p.drawRoundedRect(belt, trackWidth * 0.3, trackWidth * 0.3);
        if (!detailed) {
            p.setPen(Qt::NoPen);
            p.setBrush(livery.track);
            p.drawRect(QRectF(0, top + outline, bodyLength, trackWidth - 2 * outline));
            continue;
        }
        // The pitch of the tread, never under 2 units: 0.4 of it is gap and 0.6 is plate. The loop
        // ends before a plate would run past the belt.
        const qreal plate = std::max<qreal>(2.0, bodyLength / 14.0);
        p.setPen(Qt::NoPen);
        for (qreal x = plate * 0.4; x + plate * 0.6 < bodyLength; x += plate) {
            QLinearGradient g(0, top, 0, top + trackWidth);
            g.setColorAt(0, livery.track.lighter(115));
            g.setColorAt(1, livery.track.darker(125));
            p.setBrush(g);
            p.drawRect(QRectF(x, top + outline, plate * 0.6, trackWidth - 2 * outline));
        }
    }

    // Hull between the tracks, bevelled: lit from the upper left.
    const QRectF hull(
        bodyLength * 0.03, trackWidth * 0.85, bodyLength * 0.97, h - 1.7 * trackWidth);
    // The hull reaches from 0.85 track widths to h minus 0.85, so it laps 0.15 of a track width
    // over each belt and leaves no gap.
    QLinearGradient hullShade(hull.topLeft(), hull.bottomLeft());
    hullShade.setColorAt(0, livery.hull.lighter(135));
    hullShade.setColorAt(0.5, livery.hull);
    hullShade.setColorAt(1, livery.hull.darker(150));
    p.setPen(QPen(ink, outline));
    p.setBrush(hullShade);
    p.drawRoundedRect(hull, h * 0.06, h * 0.06);
    if (!detailed) {
        // No grain or slats at this size.
    } else if (livery.woodGrain) {
        p.setPen(QPen(livery.hull.darker(160), std::max<qreal>(0.8, h / 40.0)));
        const int planks = 4;
        // Starting at 1 leaves out the hull's own edge, so four planks give three seams.
        for (int i = 1; i < planks; ++i) {
            const qreal y = hull.top() + hull.height() * i / planks;
            QPainterPath grain;
            grain.moveTo(hull.left() + outline, y);
            // Each step adds one bow h/6 long with its control point halfway; odd seams bend down
            // and even ones up.
            for (qreal x = hull.left(); x < hull.right() - outline; x += h / 6)
                grain.quadTo(x + h / 12, y + (i % 2 ? 1 : -1) * h / 40, x + h / 6, y);
            // Without this the path would be filled with the hull gradient, which is still the
            // current brush.
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
    } else {
        // Engine deck slats at the rear.
        p.setPen(QPen(livery.hull.darker(180), std::max<qreal>(0.8, h / 40.0)));
        for (int i = 0; i < 3; ++i) {
            // The gun points right, so the rear is on the left: slats at 8, 15 and 22 percent of
            // the hull's length.
            const qreal x = hull.left() + hull.width() * (0.08 + 0.07 * i);
            p.drawLine(QPointF(x, hull.top() + h * 0.08), QPointF(x, hull.bottom() - h * 0.08));
        }
    }

    // Barrel from the turret to the box's right edge, with a muzzle brake.
    const QPointF turretCentre(bodyLength * 0.52, h / 2);
    const qreal barrelThickness = std::max<qreal>(2.0, h * 0.13);
    QLinearGradient barrelShade(0, h / 2 - barrelThickness / 2, 0, h / 2 + barrelThickness / 2);
    barrelShade.setColorAt(0, livery.barrel.lighter(130));
    barrelShade.setColorAt(1, livery.barrel.darker(140));
    p.setPen(QPen(ink, outline));
    p.setBrush(barrelShade);
    // Starts at the turret's centre, where the dome painted later hides the inner end. The stroke
    // is centred on the rectangle's edge, so stopping half an outline short keeps it inside the
    // box.
    p.drawRect(QRectF(turretCentre.x(), h / 2 - barrelThickness / 2,
        w - turretCentre.x() - outline / 2, barrelThickness));
    p.drawRect(QRectF(w - w * 0.06 - outline / 2, h / 2 - barrelThickness * 0.8, w * 0.06,
        barrelThickness * 1.6));

    // Turret: a dome lit from the upper left, with a hatch.
    const qreal r = h * 0.27;
    // The light's centre sits 0.4 r left of and above the turret's. The far rim is about 1.57 r
    // from it, beyond the 1.4 r radius, and so takes the darkest shade.
    QRadialGradient dome(turretCentre - QPointF(r * 0.4, r * 0.4), r * 1.4);
    dome.setColorAt(0, livery.turret.lighter(130));
    dome.setColorAt(0.6, livery.turret);
    dome.setColorAt(1, livery.turret.darker(160));
    p.setBrush(dome);
    p.drawEllipse(turretCentre, r, r);
    if (!detailed) {
        p.restore();
        return;
    }
    p.setBrush(livery.turret.darker(130));
    p.setPen(QPen(ink, outline * 0.7));
    p.drawEllipse(turretCentre - QPointF(r * 0.35, -r * 0.1), r * 0.32, r * 0.32);
    p.restore();
}

} // namespace artgen
