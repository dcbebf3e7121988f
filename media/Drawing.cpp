// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/Drawing.h"

#include "media/SpriteSheet.h"
#include "media/SystemColors.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>

namespace tarnwick {

namespace {

// Conversions to an integer round to nearest with halves to even (the default FP mode).
int roundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Qt hands a raster operation of 96 or more scanlines to its thread pool, and at the size of
// the play field the hand-off costs more than the work; bands of this many rows stay on the
// calling thread. AND and XOR act on each pixel alone, so the result is the same.
constexpr int bandRows = 64;

// One raster step: the whole picture at its own size (read from the picture at every copy),
// clipped to the surface by the painter.
void rasterStep(
    QPainter &painter, QPainter::CompositionMode op, const QImage &picture, int x, int y)
{
    painter.setCompositionMode(op);
    const int w = picture.width();
    const int h = picture.height();
    if (h <= bandRows) {
        painter.drawImage(QPoint(x, y), picture);
        return;
    }
    for (int top = 0; top < h; top += bandRows)
        painter.drawImage(
            QPoint(x, y + top), picture, QRect(0, top, w, std::min(bandRows, h - top)));
}

void andStep(QPainter &painter, const QImage &mask, int x, int y)
{
    rasterStep(painter, QPainter::RasterOp_SourceAndDestination, mask, x, y);
}

void xorStep(QPainter &painter, const QImage &image, int x, int y)
{
    rasterStep(painter, QPainter::RasterOp_SourceXorDestination, image, x, y);
}

void drawShots(QPainter &painter, const SpriteSheet &sheet, const std::vector<ShotRec> &shots,
    QStringView maskName, QStringView imageName)
{
    const std::size_t count = shots.size(); // the upper bound is read once
    for (std::size_t i = 0; i < count; ++i) {
        const ShotRec &shot = shots[i];
        if (shot.Active != 0)
            DrawMasked(painter, sheet.picture(maskName), sheet.picture(imageName), shot.X, shot.Y);
    }
}

} // namespace

void DrawMasked(QPainter &surface, const QImage &mask, const QImage &image, int x, int y)
{
    andStep(surface, mask, x, y);
    xorStep(surface, image, x, y);
}

void DrawMasked(QImage &surface, const QImage &mask, const QImage &image, int x, int y)
{
    if (surface.isNull())
        return; // nothing to draw on: everything is clipped away
    QPainter painter(&surface);
    DrawMasked(painter, mask, image, x, y);
}

void DrawField(
    QImage &surface, const MatchVars &v, const std::function<void(const std::string &)> &showError)
{
    DrawField(surface, SpriteSheet::frmHold(), v, showError);
}

void DrawField(QImage &surface, const SpriteSheet &sheet, const MatchVars &v,
    const std::function<void(const std::string &)> &showError)
{
    surface.fill(SystemColor::menuText);
    if (surface.isNull())
        return;
    std::string failure;
    {
        // One painter for the whole field: opening one per copy costs more than the copies.
        QPainter painter(&surface);
        try {
            if (v.blnShowBG != 0)
                DrawMasked(painter, sheet.picture(u"picBG"), sheet.picture(u"picBG"), 0, 0);
            DrawMasked(painter, sheet.picture(u"picBlueMask"), sheet.picture(u"picBlue"), v.intP1X,
                v.intP1Y);
            DrawMasked(painter, sheet.picture(u"PicWoodMask"), sheet.picture(u"PicWood"), v.intP2X,
                v.intP2Y);
            drawShots(painter, sheet, v.P1Shots, u"picShotDownMask", u"picShotDown");
            drawShots(painter, sheet, v.P2Shots, u"picShotUpMask", u"picShotUp");
        } catch (const std::exception &error) {
            failure = error.what();
        }
    }
    // Reported after the painter is closed: the error box runs its own event loop, which may
    // repaint from this surface.
    if (!failure.empty())
        showError(failure);
}

void DrawBorder(QImage &drawing, const QColor &background)
{
    DrawBorder(drawing, background, SpriteSheet::frmHold());
}

void DrawBorder(QImage &drawing, const QColor &background, const SpriteSheet &sheet)
{
    if (drawing.width() != borderWindowWidth || drawing.height() != borderWindowHeight
        || drawing.format() != QImage::Format_RGB32)
        drawing = QImage(borderWindowWidth, borderWindowHeight, QImage::Format_RGB32);
    const int w = drawing.width();
    const int h = drawing.height();
    drawing.fill(background);

    // The divisor is the tiles' nominal length; the tiles themselves are placed at multiples
    // of their length as read from the picture.
    constexpr float tileRun = 3.0F;
    QPainter painter(&drawing);

    const int lastRow = roundHalfEven(static_cast<float>(h) / tileRun - 1.0F);
    for (int i = 0; i <= lastRow; ++i) {
        const QImage &left = sheet.picture(u"picBorderLeft");
        DrawMasked(painter, left, left, 0, i * left.height());
        const QImage &right = sheet.picture(u"picBorderRight");
        DrawMasked(painter, right, right, w - right.width(), i * right.height());
    }

    const int lastColumn = roundHalfEven(static_cast<float>(w) / tileRun - 1.0F);
    for (int i = 0; i <= lastColumn; ++i) {
        const QImage &top = sheet.picture(u"picBorderTop");
        DrawMasked(painter, top, top, i * top.width(), 0);
        const QImage &bottom = sheet.picture(u"picBorderBottom");
        DrawMasked(painter, bottom, bottom, i * bottom.width(), h - bottom.height());
    }

    // Corners: the all-black mask clears each square, then the corner picture is laid on it.
    // A place measured from the right or bottom uses the size of the picture being copied.
    const QImage &cor = sheet.picture(u"picBorderCor");
    const QImage &tl = sheet.picture(u"picBorderTL");
    andStep(painter, cor, 0, 0);
    xorStep(painter, tl, 0, 0);
    const QImage &tr = sheet.picture(u"picBorderTR");
    andStep(painter, cor, w - cor.width(), 0);
    xorStep(painter, tr, w - tr.width(), 0);
    const QImage &br = sheet.picture(u"picBorderBR");
    andStep(painter, cor, w - cor.width(), h - cor.height());
    xorStep(painter, br, w - br.width(), h - br.height());
    const QImage &bl = sheet.picture(u"picBorderBL");
    andStep(painter, cor, 0, h - cor.height());
    xorStep(painter, bl, 0, h - bl.height());
}

} // namespace tarnwick
