// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/SetupEmblem.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace artgen {

void paintSetupEmblem(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(box.topLeft());
    // Laid out on a 64 x 64 plan.
    p.scale(box.width() / 64.0, box.height() / 64.0);
    const QColor ink(30, 30, 48);
    const QPen outline(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Computer: monitor on a stand, keyboard in front.
    p.setPen(outline);
    QLinearGradient monitorCase(0, 6, 0, 40);
    monitorCase.setColorAt(0, QColor(236, 234, 226));
    monitorCase.setColorAt(1, QColor(186, 182, 170));
    p.setBrush(monitorCase);
    p.drawRoundedRect(QRectF(2, 6, 36, 30), 3, 3);
    QLinearGradient glass(0, 10, 0, 30);
    glass.setColorAt(0, QColor(90, 150, 230));
    glass.setColorAt(1, QColor(20, 50, 130));
    p.setBrush(glass);
    p.drawRect(QRectF(6, 10, 28, 21));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.drawLine(QPointF(9, 13), QPointF(19, 13));
    p.setPen(outline);
    p.setBrush(QColor(196, 192, 180));
    p.drawRect(QRectF(15, 36, 10, 4));
    p.drawRoundedRect(QRectF(2, 40, 36, 6), 1.5, 1.5);

    // Opened software box to the right, seen from the front left: the back and side flaps
    // stand up, the front flap hangs down over the printed front.
    const QColor card(236, 178, 64);
    p.setBrush(card.darker(115));
    p.drawPolygon(QPolygonF({QPointF(43, 24), QPointF(62, 24), QPointF(59, 12), QPointF(40, 12)}));
    p.setBrush(card.darker(105));
    p.drawPolygon(QPolygonF({QPointF(36, 29), QPointF(43, 24), QPointF(39, 15), QPointF(31, 20)}));
    p.setBrush(QColor(96, 58, 16));
    p.drawPolygon(QPolygonF({QPointF(36, 29), QPointF(55, 29), QPointF(62, 24), QPointF(43, 24)}));
    p.setBrush(card.darker(140));
    p.drawPolygon(QPolygonF({QPointF(55, 29), QPointF(62, 24), QPointF(62, 49), QPointF(55, 55)}));
    QLinearGradient front(36, 0, 55, 0);
    front.setColorAt(0, card.lighter(115));
    front.setColorAt(1, card);
    p.setBrush(front);
    p.drawRect(QRectF(36, 29, 19, 26));
    p.setBrush(QColor(120, 40, 160));
    p.drawRect(QRectF(39, 40, 13, 10));
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(45.5, 45), 3, 3);
    p.setBrush(card.darker(120));
    p.drawPolygon(QPolygonF({QPointF(36, 29), QPointF(55, 29), QPointF(53, 36), QPointF(34, 36)}));

    // Diskette lying in front.
    p.setBrush(QColor(40, 60, 120));
    p.drawPolygon(QPolygonF(
        {QPointF(18, 46), QPointF(36, 46), QPointF(40, 50), QPointF(40, 62), QPointF(18, 62)}));
    p.setBrush(QColor(200, 204, 212));
    p.drawRect(QRectF(23, 46, 11, 6));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(21, 55, 16, 7));
    p.restore();
}

} // namespace artgen
