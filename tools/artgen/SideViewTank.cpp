// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/SideViewTank.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace artgen {
namespace {

const QColor ink(12, 10, 22);
const QColor steel(74, 58, 168);

QLinearGradient verticalShade(qreal top, qreal bottom, const QColor &base)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, base.lighter(165));
    g.setColorAt(0.18, base.lighter(120));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(190));
    return g;
}

void paintWheel(QPainter &p, QPointF c, qreal r)
{
    QRadialGradient tyre(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    tyre.setColorAt(0, QColor(120, 120, 128));
    tyre.setColorAt(1, QColor(30, 30, 36));
    p.setPen(QPen(ink, 2));
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    QRadialGradient hub(c - QPointF(r * 0.2, r * 0.2), r * 0.8);
    hub.setColorAt(0, steel.lighter(170));
    hub.setColorAt(1, steel.darker(150));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(QColor(200, 200, 210));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 60.0 + 15.0);
        p.drawEllipse(t.map(QPointF(r * 0.4, 0)), r * 0.07, r * 0.07);
    }
    p.setBrush(QColor(40, 36, 60));
    p.setPen(QPen(ink, 1.5));
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

} // namespace

QImage sideViewTank(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Laid out on a 400 x 262 plan and scaled to the picture's size.
    p.scale(width / 400.0, height / 262.0);

    // Exhaust smoke drifting up from the rear, thinning as it rises.
    p.setPen(Qt::NoPen);
    const struct
    {
        qreal x, y, r;
        int alpha;
    } puffs[] = {{30, 142, 7, 235}, {22, 127, 10, 210}, {19, 108, 12, 170}, {25, 86, 13, 120}};
    for (const auto &puff : puffs) {
        QRadialGradient g(QPointF(puff.x - puff.r * 0.3, puff.y - puff.r * 0.3), puff.r * 1.2);
        g.setColorAt(0, QColor(236, 236, 242, puff.alpha));
        g.setColorAt(0.7, QColor(200, 200, 210, puff.alpha / 2));
        g.setColorAt(1, QColor(170, 170, 180, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(puff.x, puff.y), puff.r, puff.r);
    }

    // Antenna behind everything, with a small pennant.
    p.setPen(QPen(QColor(150, 150, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(168, 102), QPointF(150, 18));
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(230, 190, 40));
    p.drawPolygon(QPolygonF({QPointF(151, 22), QPointF(178, 30), QPointF(153, 38)}));

    // Track: one belt round the wheels, with link teeth along its outer edge.
    QPainterPath belt;
    belt.addRoundedRect(QRectF(34, 186, 326, 66), 33, 33);
    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(46, 44, 52));
    p.drawPath(belt);
    p.setPen(QPen(QColor(92, 90, 100), 3, Qt::SolidLine, Qt::FlatCap));
    for (qreal x = 56; x < 340; x += 11) {
        p.drawLine(QPointF(x, 187), QPointF(x + 4, 193));
        p.drawLine(QPointF(x, 251), QPointF(x + 4, 245));
    }
    // Drive sprocket, idler and six road wheels.
    paintWheel(p, QPointF(66, 216), 22);
    paintWheel(p, QPointF(328, 216), 22);
    for (int i = 0; i < 5; ++i)
        paintWheel(p, QPointF(112 + i * 42.5, 226), 21);
    // Return rollers above the wheels.
    p.setBrush(QColor(70, 70, 80));
    p.setPen(QPen(ink, 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(140 + i * 64, 196), 6, 6);

    // Hull: long, with a sloped glacis towards the gun and side skirts over the track top.
    const QPolygonF hull({QPointF(24, 184), QPointF(40, 146), QPointF(300, 144), QPointF(372, 170),
        QPointF(368, 186), QPointF(24, 186)});
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(verticalShade(144, 186, steel));
    p.drawPolygon(hull);
    const QPolygonF skirt(
        {QPointF(30, 176), QPointF(360, 176), QPointF(354, 198), QPointF(36, 198)});
    p.setBrush(verticalShade(176, 198, steel.darker(115)));
    p.drawPolygon(skirt);
    p.setPen(QPen(steel.darker(200), 1.5));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(30 + i * 55, 178), QPointF(30 + i * 55, 196));
    // Rivets along the skirt.
    p.setPen(Qt::NoPen);
    p.setBrush(steel.lighter(180));
    for (qreal x = 44; x < 350; x += 18)
        p.drawEllipse(QPointF(x, 181), 1.6, 1.6);
    // Headlight and tow hook at the front, exhaust and stowage box at the rear.
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(250, 236, 150));
    p.drawEllipse(QPointF(350, 166), 5, 4);
    p.setBrush(QColor(60, 56, 70));
    p.drawRoundedRect(QRectF(46, 132, 46, 16), 3, 3);
    p.setBrush(QColor(90, 86, 96));
    p.drawRect(QRectF(20, 150, 16, 10));
    // Stowage on the hull side: a tool box and a shovel in its clamps.
    p.setBrush(verticalShade(154, 172, steel.darker(125)));
    p.drawRoundedRect(QRectF(64, 154, 52, 17), 2, 2);
    p.setPen(QPen(steel.lighter(160), 1.5));
    p.drawLine(QPointF(82, 158), QPointF(98, 158));
    p.setPen(QPen(QColor(150, 110, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(236, 163), QPointF(292, 163));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(120, 124, 136));
    p.drawPolygon(
        QPolygonF({QPointF(292, 157), QPointF(312, 159), QPointF(312, 167), QPointF(292, 169)}));
    p.setBrush(QColor(50, 46, 60));
    for (const qreal x : {248.0, 276.0})
        p.drawRect(QRectF(x, 160, 4, 7));

    // Turret, with a long barrel, a muzzle brake and a commander's cupola.
    QLinearGradient barrelShade(0, 114, 0, 128);
    barrelShade.setColorAt(0, QColor(210, 210, 222));
    barrelShade.setColorAt(0.4, QColor(150, 150, 166));
    barrelShade.setColorAt(1, QColor(60, 60, 74));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(barrelShade);
    p.drawRect(QRectF(280, 115, 100, 12));
    p.drawRoundedRect(QRectF(376, 110, 20, 22), 3, 3);
    p.drawRect(QRectF(300, 112, 22, 18)); // fume extractor

    const QPolygonF turret({QPointF(118, 146), QPointF(136, 104), QPointF(170, 94),
        QPointF(262, 94), QPointF(296, 112), QPointF(300, 134), QPointF(286, 146)});
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(verticalShade(94, 146, steel.lighter(110)));
    p.drawPolygon(turret);
    p.setPen(QPen(steel.darker(210), 1.5));
    p.drawLine(QPointF(140, 124), QPointF(290, 124));
    // Mantlet where the gun leaves the turret.
    p.setPen(QPen(ink, 2.5));
    p.setBrush(verticalShade(108, 136, steel.darker(110)));
    p.drawRoundedRect(QRectF(286, 108, 20, 27), 6, 6);
    // Machine gun on the cupola.
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(70, 70, 84));
    p.drawRect(QRectF(214, 70, 42, 4));
    p.drawRect(QRectF(208, 68, 12, 9));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(verticalShade(76, 96, steel));
    p.drawRoundedRect(QRectF(180, 78, 46, 18), 5, 5);
    p.setBrush(QColor(150, 220, 255));
    p.drawRect(QRectF(186, 84, 10, 5));
    p.drawRect(QRectF(204, 84, 10, 5));
    // A light glint along the turret roof.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(146, 104), QPointF(172, 98));
    p.drawLine(QPointF(60, 150), QPointF(280, 149));

    // The game's star on the turret side.
    QPainterPath star;
    const QPointF c(222, 118);
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? 5.0 : 12.0;
        QTransform t;
        t.rotate(-90 + i * 36.0);
        const QPointF pt = c + t.map(QPointF(r, 0));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(255, 214, 60));
    p.drawPath(star);
    p.end();
    return img;
}

} // namespace artgen
