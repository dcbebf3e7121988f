// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/Drawing.h"

#include "media/SpriteSheet.h"
#include "media/SystemColors.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>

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

// One raster step through the painter: the whole picture at its own size (read from the
// picture at every copy), clipped to the surface by the painter.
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

// The plain loops. Both raster operations leave the alpha byte of a Format_RGB32 surface set,
// whatever the pictures hold there, as Qt's do.
constexpr std::uint32_t opaque = 0xFF000000U;

/// The part of a picture placed at (x, y) that lies on the surface, in both coordinates.
struct Span
{
    int fromX, fromY; ///< in the picture
    int toX, toY; ///< on the surface
    int width, height;
};

// Clipped once per copy; 64-bit sums, as a position may lie anywhere an int reaches.
std::optional<Span> clip(const QImage &surface, const QImage &picture, int x, int y)
{
    const long long left = std::max<long long>(0, x);
    const long long top = std::max<long long>(0, y);
    const long long right = std::min<long long>(surface.width(), 0LL + x + picture.width());
    const long long bottom = std::min<long long>(surface.height(), 0LL + y + picture.height());
    if (right <= left || bottom <= top)
        return std::nullopt;
    return Span{static_cast<int>(left - x), static_cast<int>(top - y), static_cast<int>(left),
        static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

bool plain(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB32;
}

/// The rows of one copy, from a first pixel and a stride taken once: asking the image for its
/// bits on every row costs more than a narrow shot's whole row (bits() also detaches).
template <typename Pixel> struct Rows
{
    Pixel *first;
    qsizetype stride; ///< in pixels; 32-bit rows are whole words

    Pixel *operator[](int r) const { return first + r * stride; }
};

Rows<std::uint32_t> surfaceRows(QImage &surface, const Span &span)
{
    const qsizetype stride = surface.bytesPerLine() / 4;
    return {
        reinterpret_cast<std::uint32_t *>(surface.bits()) + span.toY * stride + span.toX, stride};
}

Rows<const std::uint32_t> pictureRows(const QImage &picture, const Span &span)
{
    const qsizetype stride = picture.bytesPerLine() / 4;
    return {reinterpret_cast<const std::uint32_t *>(picture.constBits()) + span.fromY * stride
            + span.fromX,
        stride};
}

// The loops below are written for the vectoriser: restrict pointers, a counted inner loop,
// one expression per pixel.

// AND with the mask, then XOR with the image, in one pass: ((d AND m) OR A) XOR i OR A is
// (d AND m XOR i) OR A, so nothing is lost by not storing the pixel in between.
void maskedRow(std::uint32_t *__restrict to, const std::uint32_t *__restrict mask,
    const std::uint32_t *__restrict image, int width)
{
    for (int i = 0; i < width; ++i)
        to[i] = ((to[i] & mask[i]) ^ image[i]) | opaque;
}

// A picture that is its own mask: (d AND p) XOR p.
void selfMaskedRow(std::uint32_t *__restrict to, const std::uint32_t *__restrict picture, int width)
{
    for (int i = 0; i < width; ++i)
        to[i] = ((to[i] & picture[i]) ^ picture[i]) | opaque;
}

// A picture that is its own mask laid on a surface just cleared to `clear`: p AND NOT clear,
// written without reading the surface.
void selfMaskedOnClearRow(std::uint32_t *__restrict to, const std::uint32_t *__restrict picture,
    std::uint32_t clear, int width)
{
    for (int i = 0; i < width; ++i)
        to[i] = (picture[i] & ~clear) | opaque;
}

void andRow(std::uint32_t *__restrict to, const std::uint32_t *__restrict mask, int width)
{
    for (int i = 0; i < width; ++i)
        to[i] = (to[i] & mask[i]) | opaque;
}

void xorRow(std::uint32_t *__restrict to, const std::uint32_t *__restrict image, int width)
{
    for (int i = 0; i < width; ++i)
        to[i] = (to[i] ^ image[i]) | opaque;
}

template <typename RowStep>
void eachRow(QImage &surface, const QImage &picture, int x, int y, RowStep step)
{
    const std::optional<Span> span = clip(surface, picture, x, y);
    if (!span)
        return;
    const Rows to = surfaceRows(surface, *span);
    const Rows from = pictureRows(picture, *span);
    for (int r = 0; r < span->height; ++r)
        step(to[r], from[r], span->width);
}

// DrawMasked on a plain surface with plain pictures; false when the painter must do it.
bool drawMaskedPlain(QImage &surface, const QImage &mask, const QImage &image, int x, int y)
{
    if (!plain(surface) || !plain(mask) || !plain(image))
        return false;
    if (&mask == &image || mask.cacheKey() == image.cacheKey()) {
        eachRow(surface, image, x, y, selfMaskedRow);
    } else if (mask.size() == image.size()) {
        const std::optional<Span> span = clip(surface, image, x, y);
        if (!span)
            return true;
        const Rows to = surfaceRows(surface, *span);
        const Rows masks = pictureRows(mask, *span);
        const Rows images = pictureRows(image, *span);
        for (int r = 0; r < span->height; ++r)
            maskedRow(to[r], masks[r], images[r], span->width);
    } else {
        // Pictures of two sizes clip apart: step by step, as the painter would.
        eachRow(surface, mask, x, y, andRow);
        eachRow(surface, image, x, y, xorRow);
    }
    return true;
}

// Step 1 and 2 of the field: the clear and, where given, the background drawn through itself.
// When the background covers the whole surface, the clear is never seen and both are one pass.
void clearField(QImage &surface, const QImage *background)
{
    // The word QImage::fill writes for the colour on a Format_RGB32 surface.
    static const std::uint32_t clear = SystemColor::menuText.rgb();
    if (background != nullptr && plain(surface) && plain(*background)) {
        const std::optional<Span> span = clip(surface, *background, 0, 0);
        if (span && span->width == surface.width() && span->height == surface.height()) {
            const Rows to = surfaceRows(surface, *span);
            const Rows from = pictureRows(*background, *span);
            for (int r = 0; r < span->height; ++r)
                selfMaskedOnClearRow(to[r], from[r], clear, span->width);
            return;
        }
    }
    surface.fill(SystemColor::menuText);
    if (background != nullptr)
        DrawMasked(surface, *background, *background, 0, 0);
}

void drawShots(QImage &surface, const SpriteSheet &sheet, const std::vector<ShotRec> &shots,
    QStringView maskName, QStringView imageName)
{
    const std::size_t count = shots.size(); // the upper bound is read once
    for (std::size_t i = 0; i < count; ++i) {
        const ShotRec &shot = shots[i];
        if (shot.Active != 0)
            DrawMasked(surface, sheet.picture(maskName), sheet.picture(imageName), shot.X, shot.Y);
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
    if (drawMaskedPlain(surface, mask, image, x, y))
        return;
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
    if (surface.isNull())
        return;
    std::string failure;
    try {
        const QImage *background = nullptr;
        if (v.blnShowBG != 0) {
            try {
                background = &sheet.picture(u"picBG");
            } catch (const std::exception &) {
                surface.fill(SystemColor::menuText); // the step before the failing one
                throw;
            }
        }
        clearField(surface, background);
        DrawMasked(
            surface, sheet.picture(u"picBlueMask"), sheet.picture(u"picBlue"), v.intP1X, v.intP1Y);
        DrawMasked(
            surface, sheet.picture(u"PicWoodMask"), sheet.picture(u"PicWood"), v.intP2X, v.intP2Y);
        drawShots(surface, sheet, v.P1Shots, u"picShotDownMask", u"picShotDown");
        drawShots(surface, sheet, v.P2Shots, u"picShotUpMask", u"picShotUp");
    } catch (const std::exception &error) {
        failure = error.what();
    }
    // Reported once the frame is left as it is: the error box runs its own event loop, which
    // may repaint from this surface.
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
