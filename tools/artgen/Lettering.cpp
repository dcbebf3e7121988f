// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/Lettering.h"

#include <QList>
#include <QPainterPathStroker>

namespace artgen {
namespace {

constexpr qreal capHeight = 1.45;
// Measured between centre lines: at the default stroke width of 0.34, the stems of "ll" keep only
// 0.04 clear between them.
constexpr qreal letterGap = 0.38;

/// One letter as centre-line strokes plus filled dots, y up from the baseline; returns its
/// advance width. Dot sizes are in stroke widths.
qreal letterStrokes(QChar c, QPainterPath &p, QList<QPointF> &dots)
{
    auto line = [&p](qreal x0, qreal y0, qreal x1, qreal y1) {
        p.moveTo(x0, y0);
        p.lineTo(x1, y1);
    };
    switch (c.unicode()) {
    case 'T':
        line(0, capHeight, 1.0, capHeight);
        line(0.5, capHeight, 0.5, 0);
        return 1.0;
    case 'a':
        p.addEllipse(QPointF(0.4, 0.5), 0.4, 0.5);
        line(0.82, 1.0, 0.82, 0);
        return 0.82;
    case 'r':
        line(0, 1.0, 0, 0);
        p.moveTo(0, 0.55);
        p.cubicTo(0.08, 0.92, 0.35, 1.02, 0.62, 0.94);
        return 0.62;
    case 'n':
        line(0, 1.0, 0, 0);
        p.moveTo(0, 0.6);
        p.cubicTo(0.08, 1.02, 0.76, 1.08, 0.76, 0.56);
        p.lineTo(0.76, 0);
        return 0.76;
    case 'w':
        p.moveTo(0, 1.0);
        p.lineTo(0.25, 0);
        p.lineTo(0.5, 0.72);
        p.lineTo(0.75, 0);
        p.lineTo(1.0, 1.0);
        return 1.0;
    case 'i':
        line(0, 1.0, 0, 0);
        dots << QPointF(0, 1.42);
        // A lone stem has no width of its own, so only the gap added by the caller moves on to the
        // next letter.
        return 0;
    case 'c':
        // The arc runs from 45 to 315 degrees and opens to the right. It is symmetric about
        // mid-height, so the later flip leaves its shape alone.
        p.arcMoveTo(QRectF(0, 0, 0.8, 1.0), 45);
        p.arcTo(QRectF(0, 0, 0.8, 1.0), 45, 270);
        return 0.8;
    case 'k':
        line(0, capHeight, 0, 0);
        line(0.68, 1.0, 0, 0.36);
        line(0.24, 0.58, 0.72, 0);
        return 0.72;
    case 'h':
        line(0, capHeight, 0, 0);
        p.moveTo(0, 0.6);
        p.cubicTo(0.08, 1.02, 0.76, 1.08, 0.76, 0.56);
        p.lineTo(0.76, 0);
        return 0.76;
    case 's':
        p.moveTo(0.7, 0.85);
        p.cubicTo(0.55, 1.05, 0.05, 1.05, 0.05, 0.76);
        p.cubicTo(0.05, 0.5, 0.72, 0.55, 0.72, 0.24);
        p.cubicTo(0.72, -0.05, 0.15, -0.05, 0.02, 0.15);
        return 0.74;
    case 'f':
        p.moveTo(0.6, 1.36);
        p.cubicTo(0.45, 1.5, 0.15, 1.45, 0.15, 1.15);
        p.lineTo(0.15, 0);
        line(-0.08, 0.95, 0.48, 0.95);
        return 0.5;
    case 'o':
        p.addEllipse(QPointF(0.42, 0.5), 0.42, 0.5);
        return 0.84;
    case 'p':
        line(0, 1.0, 0, -0.45);
        p.addEllipse(QPointF(0.4, 0.5), 0.4, 0.5);
        return 0.8;
    case 'l':
        line(0, capHeight, 0, 0);
        return 0;
    case 'y':
        line(0, 1.0, 0.38, 0.04);
        line(0.76, 1.0, 0.2, -0.45);
        return 0.76;
    case 'g':
        p.addEllipse(QPointF(0.4, 0.5), 0.4, 0.5);
        p.moveTo(0.8, 1.0);
        p.lineTo(0.8, -0.12);
        p.cubicTo(0.8, -0.5, 0.2, -0.55, 0.04, -0.3);
        return 0.8;
    case '!':
        line(0, capHeight, 0, 0.45);
        dots << QPointF(0, 0.04);
        return 0;
    case ' ':
        return 0.6;
    default:
        // Nothing is drawn, yet the caller still adds letterGap, so an unknown character leaves
        // 0.38 of space.
        return 0;
    }
}

} // namespace

// Lays the letters out along x as bare centre lines, flips them and only then widens them, so one
// stroke width serves the whole text.
QPainterPath letteringPath(const QString &text, qreal strokeWidth)
{
    QPainterPath centreLines;
    QList<QPointF> dots;
    qreal x = 0;
    for (const QChar c : text) {
        QPainterPath letter;
        QList<QPointF> letterDots;
        const qreal advance = letterStrokes(c, letter, letterDots);
        centreLines.addPath(letter.translated(x, 0));
        // Dots travel apart from the strokes because they are filled; the stroker would outline
        // them instead.
        for (const QPointF d : letterDots)
            dots << d + QPointF(x, 0);
        // In "Ta" the second letter starts at 1.0 + 0.38 = 1.38.
        x += advance + letterGap;
    }
    // The letters were laid out with y up; pictures have y down.
    QTransform flip;
    flip.scale(1, -1);
    centreLines = flip.map(centreLines);

    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    // Round caps reach half a stroke width past each end, so at the default width a stem ending on
    // the baseline goes 0.17 below it.
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(centreLines);
    // The radius in stroke widths: 0.62 * 0.34 is about 0.21, so the dot of an "i" ends at 1.21,
    // just above its stem's top at 1.17. Wider strokes soon close that gap.
    constexpr qreal dotScale = 0.62;
    for (const QPointF d : dots)
        outline.addEllipse(flip.map(d), strokeWidth * dotScale, strokeWidth * dotScale);
    // One outline without overlaps, so a filled letter has no holes where strokes cross.
    return outline.simplified();
}

} // namespace artgen
