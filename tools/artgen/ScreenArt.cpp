// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/ScreenArt.h"

#include "tools/artgen/Lettering.h"
#include "tools/artgen/SetupEmblem.h"
#include "tools/artgen/SideViewTank.h"
#include "tools/artgen/TopViewTank.h"

#include <QHash>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {
namespace {

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

/// The intro's banner: Player 1's tank from above, gun to the right, on black.
QImage banner()
{
    QImage img(70, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    paintTopViewTank(p, QRectF(2, 4, 66, 32), blueLivery());
    return img;
}

/// Player 2's tank from above, gun up: painted gun-right, then turned a quarter.
QImage risingTank()
{
    QImage across = transparentImage(70, 40);
    QPainter p(&across);
    paintTopViewTank(p, QRectF(2, 4, 66, 32), woodLivery());
    p.end();
    return across.transformed(QTransform().rotate(-90));
}

/// The sheet's bomb with a real alpha channel: clear where its mask lets the ground through.
QImage introBomb(const QImage &bomb, const QImage &mask)
{
    QImage img = transparentImage(bomb.width(), bomb.height());
    for (int y = 0; y < bomb.height(); ++y)
        for (int x = 0; x < bomb.width(); ++x)
            if (mask.pixel(x, y) != qRgb(255, 255, 255))
                img.setPixel(x, y, bomb.pixel(x, y) | 0xff000000);
    return img;
}

/// Fits lettering into box, centred; it may widen a little to fill a long box. Returns the
/// placed outline.
QPainterPath placedLettering(const QString &text, const QRectF &box, qreal slant)
{
    constexpr qreal maxWiden = 1.2;
    QPainterPath path = letteringPath(text);
    path = QTransform().shear(slant, 0).map(path);
    const QRectF b = path.boundingRect();
    const qreal scaleY = std::min(box.width() / b.width(), box.height() / b.height());
    const qreal scaleX = std::min(box.width() / b.width(), scaleY * maxWiden);
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scaleX, scaleY);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

/// Gold lettering, bevelled, with a dark rim and a drop shadow.
void paintTitle(QPainter &p, const QString &text, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal rim = std::max<qreal>(1.5, box.height() / 26.0);
    const QPainterPath letters
        = placedLettering(text, box.adjusted(rim, rim, -2 * rim, -2 * rim), -0.18);
    const QRectF b = letters.boundingRect();
    p.setPen(QPen(QColor(40, 6, 0), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 6, 0));
    p.drawPath(letters.translated(rim * 1.3, rim * 1.3));
    QLinearGradient gold(0, b.top(), 0, b.bottom());
    gold.setColorAt(0, QColor(255, 248, 196));
    gold.setColorAt(0.42, QColor(255, 204, 56));
    gold.setColorAt(0.5, QColor(228, 136, 18));
    gold.setColorAt(0.75, QColor(246, 176, 40));
    gold.setColorAt(1, QColor(255, 222, 110));
    p.setPen(QPen(QColor(70, 24, 0), rim * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(letters);
    // Bevel: a light band along the upper-left inner edges, a dark one along the lower right.
    const qreal bevel = rim * 0.9;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 150));
    p.drawPath(letters.subtracted(letters.translated(bevel, bevel)));
    p.setBrush(QColor(120, 40, 0, 120));
    p.drawPath(letters.subtracted(letters.translated(-bevel, -bevel)));
    p.restore();
}

QImage logo()
{
    QImage img = transparentImage(325, 65);
    QPainter p(&img);
    paintTitle(p, QStringLiteral("Tarnwick"), QRectF(6, 4, 313, 55));
    return img;
}

void paintButtonFace(QPainter &p, const QRect &r)
{
    // A raised grey face, flat in the middle where the label's text sits.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(96, 96, 96));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
}

/// Dark lettering, lines of one size stacked in box, each centred.
void paintTagline(QPainter &p, const QStringList &lines, const QRectF &box, const QColor &ink)
{
    constexpr qreal lineGap = 0.55; // in lower-case heights
    QList<QPainterPath> paths;
    qreal widest = 0;
    for (const QString &line : lines) {
        paths << letteringPath(line);
        widest = std::max(widest, paths.back().boundingRect().width());
    }
    constexpr qreal lineHeight = 1.45 + 0.45 + 0.34; // ascender, descender, stroke
    const qreal total = lines.size() * lineHeight + (lines.size() - 1) * lineGap;
    const qreal scale = std::min(box.width() / widest, box.height() / total);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < paths.size(); ++i) {
        const QRectF b = paths[i].boundingRect();
        QTransform t;
        const qreal baseline = box.top() + scale * (1.45 + 0.17 + i * (lineHeight + lineGap));
        t.translate(box.center().x() - scale * b.width() / 2, baseline);
        t.scale(scale, scale);
        t.translate(-b.left(), 0);
        const QPainterPath placed = t.map(paths[i]);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawPath(placed.translated(1, 1));
        p.setBrush(ink);
        p.drawPath(placed);
    }
    p.restore();
}

/// The advert: pale sky over dunes, the title, Player 1's tank, a thank-you, and two grey
/// button faces on the right for the WebSite and Feedback labels. The sand along the
/// bottom stays light for the black "Close Window" text.
QImage advert()
{
    QImage img(350, 200, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(126, 172, 236));
    sky.setColorAt(1, QColor(238, 242, 252));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    // A low sun, and two rows of dunes: the far one dusky, the near one pale.
    QRadialGradient sun(QPointF(150, 132), 60);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(150, 132), 60, 60);
    QPainterPath far;
    far.moveTo(0, 142);
    far.cubicTo(70, 118, 130, 150, 210, 132);
    far.cubicTo(270, 120, 320, 136, 350, 126);
    far.lineTo(350, 200);
    far.lineTo(0, 200);
    p.setBrush(QColor(226, 196, 146));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 166);
    near.cubicTo(90, 156, 200, 176, 350, 160);
    near.lineTo(350, 200);
    near.lineTo(0, 200);
    QLinearGradient sand(0, 160, 0, 200);
    sand.setColorAt(0, QColor(246, 226, 186));
    sand.setColorAt(1, QColor(252, 240, 216));
    p.setBrush(sand);
    p.drawPath(near);
    // The tank on the crest, its shadow on the sand.
    p.setBrush(QColor(150, 120, 80, 110));
    p.drawEllipse(QRectF(22, 160, 160, 10));
    p.drawImage(QRectF(16, 60, 180, 118), sideViewTank(400, 262));
    paintTitle(p, QStringLiteral("Tarnwick"), QRectF(8, 6, 200, 44));
    paintTagline(p, {QStringLiteral("Thanks for"), QStringLiteral("playing!")},
        QRectF(214, 14, 132, 76), QColor(24, 40, 110));
    paintButtonFace(p, QRect(216, 100, 129, 25));
    paintButtonFace(p, QRect(216, 133, 129, 25));
    return img;
}

/// The game's icon: Player 1's tank, gun up, on a rounded badge, painted for each
/// size so the small ones stay sharp.
QImage icon(int size)
{
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;
    QRadialGradient badge(QPointF(s * 0.4, s * 0.35), s * 0.7);
    badge.setColorAt(0, QColor(250, 226, 160));
    badge.setColorAt(1, QColor(200, 150, 80));
    p.setPen(QPen(QColor(70, 40, 10), std::max<qreal>(1.0, s / 24.0)));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
    QImage tank = transparentImage(size, size);
    QPainter t(&tank);
    // Whole-pixel edges keep the small sizes sharp.
    const qreal across = std::round(s * 0.2);
    const qreal rear = std::round(s * 0.08);
    paintTopViewTank(t, QRectF(rear, across, std::round(s * 0.86), s - 2 * across), blueLivery());
    t.end();
    p.drawImage(0, 0, tank.transformed(QTransform().rotate(-90)));
    return img;
}

QImage uninstallBanner()
{
    QImage img(350, 75, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient pale(0, 0, 350, 0);
    pale.setColorAt(0, QColor(255, 255, 255));
    pale.setColorAt(1, QColor(214, 206, 246));
    p.fillRect(img.rect(), pale);
    paintSetupEmblem(p, QRectF(296, 21, 52, 52));
    return img;
}

/// `img` as a palette picture of at most `colours` colours: each pixel see-through or not,
/// the most used colours kept exactly (ties by value, so the result never varies) and every
/// other pixel given the nearest of them.
QImage inPalette(const QImage &img, int colours)
{
    QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> uses;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            const QRgb cut = qAlpha(c) >= 128 ? (c | 0xff000000u) : 0u;
            argb.setPixel(x, y, cut);
            ++uses[cut];
        }
    }
    QList<QPair<int, QRgb>> ranked;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        ranked.append({-it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end());
    QList<QRgb> table;
    for (const auto &[count, colour] : ranked)
        if (table.size() < colours)
            table.append(colour);
    return argb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage uninstallIcon()
{
    QImage img = transparentImage(64, 64);
    {
        QPainter p(&img);
        paintSetupEmblem(p, QRectF(0, 0, 64, 64));
    }
    return inPalette(img, 256);
}

} // namespace

QMap<QString, QImage> screenPictures(const QMap<QString, QImage> &sheet)
{
    QMap<QString, QImage> out;
    out["banner.png"] = banner();
    out["introWood.png"] = risingTank();
    out["introBomb.png"] = introBomb(sheet.value("picBomb.png"), sheet.value("picBombMask.png"));
    out["logo.png"] = logo();
    out["sideTank.png"] = sideViewTank(400, 262);
    out["advert.png"] = advert();
    out["icon.png"] = icon(32);
    constexpr std::array iconSizes = {16, 24, 32, 48, 64, 128, 256};
    for (const int size : iconSizes)
        out[QStringLiteral("icons/tarnwick-%1.png").arg(size)] = icon(size);
    out["uninstallBanner.png"] = uninstallBanner();
    out["uninstallIcon.png"] = uninstallIcon();
    return out;
}

} // namespace artgen
