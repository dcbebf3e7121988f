// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/artgen/SpriteArt.h"

#include "tools/artgen/Rng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {
namespace {

// Builds the pictures of the sprite sheet pixel by pixel and returns them in one map keyed by file
// name. Tanks, shot and bomb are painted into a Sprite, which keeps a picture and its mask in
// step, while the sand and the border pieces are plain images without a mask. Painting order
// matters, since a later pixel replaces an earlier one: a tank goes hull, tracks, turret, barrel,
// hatch, then soft outline. Each picture with random grain runs its own generator from a fixed
// seed, so changing the draws in one leaves the others alone. The upward shot and most border
// pieces are mirrored from a single drawn original.
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;

// Columns 0 to 19 are shared out as outline 0, left track 1-4, hull 5-14, right track 15-18 and
// outline 19. Widening the hull or the tracks without tankWidth would push the right track into
// the outline column or off the image.
constexpr int tankWidth = 20;
constexpr int tankHeight = 35;
constexpr int hullLeft = 5;
constexpr int hullRight = 14;
constexpr int trackWidth = 4;
constexpr int leftTrackLeft = hullLeft - trackWidth;
constexpr int rightTrackLeft = hullRight + 1;
constexpr int barrelLeft = 9;
constexpr int barrelRight = 10;
// The soft outline: a grey mask level lets the AND step darken the ground beside the
// tracks without hiding it, which reads as a shadow.
constexpr int outlineGrey = 0x80;

QRgb grey(int level)
{
    return qRgb(level, level, level);
}

// The lower limit is 1, not 0, so a computed shade can never come out as the pure black that
// stands for "not drawn".
int clampLevel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 1, 255);
}

QRgb shade(QRgb c, double factor)
{
    return qRgb(clampLevel(qRed(c) * factor), clampLevel(qGreen(c) * factor),
        clampLevel(qBlue(c) * factor));
}

/// A sprite under construction: the image and its mask, starting fully transparent.
struct Sprite
{
    // Where nothing is drawn the image is black and the mask white, which suits drawing by AND
    // with the mask and then OR with the image: white keeps the ground and black adds nothing to
    // it.
    QImage image;
    QImage mask;

    Sprite(int w, int h) : image(w, h, QImage::Format_RGB32), mask(w, h, QImage::Format_RGB32)
    {
        image.fill(black);
        mask.fill(white);
    }
    void put(int x, int y, QRgb colour)
    {
        // Sprite pixels stay off pure black, so black in an image always means "not drawn".
        image.setPixel(x, y, colour == black ? qRgb(1, 1, 1) : colour);
        mask.setPixel(x, y, black);
    }
    // The image stays black so that only the mask acts. ANDing with 0x80 keeps just the top bit of
    // each channel, so a sand pixel of (222, 198, 150) becomes (128, 128, 128).
    void soften(int x, int y)
    {
        image.setPixel(x, y, black);
        mask.setPixel(x, y, grey(outlineGrey));
    }
};

/// Tracks seen from above: tread plates across the belt, darker towards the outer edge.
void drawTracks(Sprite &s, int top, int bottom, int light, Rng &rng)
{
    for (int left : {leftTrackLeft, rightTrackLeft}) {
        const bool outerOnLeft = left == leftTrackLeft;
        for (int y = top; y <= bottom; ++y) {
            // Every third row is a gap between plates. With top 2 and bottom 25 the last row is
            // also a seam, so at light 205 its outermost pixel gets 205 - 40 - 45 - 30 = 90 before
            // the noise.
            const bool seam = (y - top) % 3 == 2;
            for (int i = 0; i < trackWidth; ++i) {
                // Counts from the outside on both belts, so the dark edge falls on column 1 at the
                // left and column 18 at the right.
                const int fromOuter = outerOnLeft ? i : trackWidth - 1 - i;
                double level = light - (fromOuter == 0 ? 40 : 0) - (seam ? 45 : 0);
                if (y == top || y == bottom)
                    level -= 30;
                level += rng.range(-6, 6);
                s.put(left + i, y, grey(clampLevel(level)));
            }
        }
    }
}

void drawTurret(Sprite &s, double cx, double cy, double radius, int light)
{
    for (int y = 0; y < tankHeight; ++y) {
        // Only hull columns are scanned, so a larger radius would be cut off flat at the tracks. A
        // radius of 4.6 about x = 10 just fits, as the centres of columns 5 and 14 lie 4.5 away.
        for (int x = hullLeft; x <= hullRight; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > radius)
                continue;
            // Lit from the upper left: brighter on that side, a dark rim all round.
            double level = light + 25.0 * (-dx - dy) / radius;
            // The rim is one pixel deep. The slanting light adds or takes at most about 35, so at
            // light 200 the rim runs from roughly 190 at the upper left to 120 at the lower right.
            if (d > radius - 1.0)
                level -= 45;
            s.put(x, y, grey(clampLevel(level)));
        }
    }
}

/// The commander's hatch: a small dark square on the turret's rear half.
void drawHatch(Sprite &s, int left, int top)
{
    constexpr int rimLevel = 90, lidLevel = 125;
    s.put(left, top, grey(rimLevel));
    s.put(left + 1, top, grey(lidLevel));
    s.put(left, top + 1, grey(lidLevel));
    s.put(left + 1, top + 1, grey(rimLevel));
}

// Both ends are included and top must not exceed bottom, or nothing is drawn. The tank facing up
// therefore passes its muzzle row first, the one facing down its turret row.
void drawBarrel(Sprite &s, int top, int bottom, QRgb lit, QRgb dark)
{
    for (int y = top; y <= bottom; ++y) {
        s.put(barrelLeft, y, lit);
        s.put(barrelRight, y, dark);
    }
}

/// Player 1: facing down, dark-blue to purple hull, light-grey tracks, turret and barrel.
Sprite blueTank()
{
    constexpr int hullTop = 1, hullBottom = 27, trackTop = 2, trackBottom = 25, barrelEnd = 30;
    constexpr double turretY = 10.0, turretRadius = 4.6;
    Sprite s(tankWidth, tankHeight);
    Rng rng(0xB1E7A);
    for (int y = hullTop; y <= hullBottom; ++y) {
        // Runs from 0 at the top row to 1 at the bottom, taking the hull from (40, 28, 130) to
        // (110, 38, 120).
        const double t = double(y - hullTop) / (hullBottom - hullTop);
        const QRgb base
            = qRgb(clampLevel(40 + 70 * t), clampLevel(28 + 10 * t), clampLevel(130 - 10 * t));
        for (int x = hullLeft; x <= hullRight; ++x) {
            double f = 1.0 + rng.range(-4, 4) / 100.0;
            // The lit and dark edges cancel at the top right and bottom left corners, which keep
            // the plain hull tone.
            if (x == hullLeft || y == hullTop)
                f += 0.35;
            if (x == hullRight || y == hullBottom)
                f -= 0.35;
            if (y == 20 || y == 24)
                f -= 0.2; // engine deck slats behind the turret
            s.put(x, y, shade(base, f));
        }
    }
    drawTracks(s, trackTop, trackBottom, 205, rng);
    // The barrel starts at the turret's centre row and must be painted after it, or the turret
    // would hide its inner half. The hatch sits in columns 11 and 12, clear of the barrel's 9 and
    // 10.
    drawTurret(s, 10.0, turretY, turretRadius, 200);
    drawBarrel(s, int(turretY), barrelEnd, grey(215), grey(165));
    drawHatch(s, 11, 7);
    for (int y = trackTop + 1; y <= trackBottom - 1; ++y) {
        s.soften(0, y);
        s.soften(tankWidth - 1, y);
    }
    return s;
}

/// Player 2: facing up, wood-grain hull, grey tracks and turret, dark barrel.
Sprite woodTank()
{
    constexpr int hullTop = 4, hullBottom = 30, trackTop = 6, trackBottom = 29, barrelEnd = 1;
    constexpr double turretY = 22.0, turretRadius = 4.6;
    Sprite s(tankWidth, tankHeight);
    Rng rng(0x3D00D);
    // Three planks run along the hull, each with its own tone; grain streaks follow the
    // plank, and a dark seam separates neighbours.
    constexpr std::array<int, 3> plankRight = {7, 11, 14};
    std::array<double, 3> plankTone{};
    for (auto &t : plankTone)
        t = 0.92 + rng.range(0, 16) / 100.0;
    // One phase for each hull column, spread over about a full turn, so that streaks in
    // neighbouring columns don't line up into bands across the hull.
    std::array<double, hullRight - hullLeft + 1> grainPhase{};
    for (auto &g : grainPhase)
        g = rng.unit() * 6.28;
    for (int y = hullTop; y <= hullBottom; ++y) {
        for (int x = hullLeft; x <= hullRight; ++x) {
            const int col = x - hullLeft;
            const std::size_t plank = x <= plankRight[0] ? 0 : (x <= plankRight[1] ? 1 : 2);
            // One wave takes about 11 rows and is above 0.8 for a fifth of that, which gives
            // streaks two or three rows long.
            const double grain = std::sin(y * 0.55 + grainPhase[std::size_t(col)]);
            double f = plankTone[plank] + rng.range(-4, 4) / 100.0;
            if (grain > 0.8)
                f -= 0.25; // a darker streak of late wood
            // Columns 7 and 11 carry the seams. The last plank has none, as it ends at the hull's
            // own dark edge.
            const bool seam = x == plankRight[plank] && plank < 2;
            const QRgb base = seam ? qRgb(112, 72, 38) : qRgb(212, 166, 110);
            if (x == hullLeft || y == hullTop)
                f += 0.1;
            if (x == hullRight || y == hullBottom)
                f -= 0.3;
            if (y == hullTop + 1 || y == hullBottom - 2)
                f -= 0.18; // the cross battens that hold the planks
            s.put(x, y, shade(base, f));
        }
    }
    drawTracks(s, trackTop, trackBottom, 160, rng);
    drawTurret(s, 10.0, turretY, turretRadius, 150);
    drawBarrel(s, barrelEnd, int(turretY), qRgb(78, 66, 54), qRgb(44, 36, 30));
    drawHatch(s, 11, 23);
    for (int y = trackTop + 1; y <= trackBottom - 1; ++y)
        s.soften(0, y);
    // The right side has its own loop because its outline runs one row further, to row 29 instead
    // of 28.
    for (int y = trackTop + 1; y <= trackBottom; ++y)
        s.soften(tankWidth - 1, y);
    return s;
}

Sprite shotDown()
{
    // Zero has no alpha, while qRgb always sets full alpha, so this marker can't be confused with
    // a real colour.
    constexpr QRgb transparent = 0;
    constexpr int w = 3, h = 8;
    const std::array<std::array<QRgb, w>, h> rows = {{
        {transparent, transparent, transparent},
        {qRgb(0, 51, 0), transparent, qRgb(0, 51, 0)},
        {qRgb(51, 51, 0), qRgb(0, 51, 0), qRgb(51, 51, 0)},
        {qRgb(153, 0, 0), qRgb(51, 51, 0), qRgb(153, 0, 0)},
        {qRgb(255, 51, 0), qRgb(153, 0, 0), qRgb(255, 51, 0)},
        {qRgb(255, 153, 0), qRgb(255, 51, 0), qRgb(255, 153, 0)},
        {qRgb(255, 255, 0), qRgb(255, 153, 0), qRgb(255, 255, 0)},
        {qRgb(255, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 0)},
    }};
    Sprite s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[std::size_t(y)][std::size_t(x)] != transparent)
                s.put(x, y, rows[std::size_t(y)][std::size_t(x)]);
    return s;
}

QImage sand()
{
    constexpr int w = 473, h = 293;
    QImage img(w, h, QImage::Format_RGB32);
    Rng rng(0x5A9D);
    // Fine grain plus soft, low ripples, so the field reads as sand without any feature.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Two slow waves add at most 8 levels either way. The inner sine bends the first one
            // from row to row, so its ripples wander instead of standing as straight columns.
            const double ripple = 5.0 * std::sin(x * 0.045 + std::sin(y * 0.07) * 1.8)
                + 3.0 * std::sin((x + y) * 0.11);
            const double grainValue = rng.range(-9, 9) + ripple;
            // About one pixel in sixty becomes a dark speck. Both random draws are made in
            // statements of their own, which fixes their order; as arguments of one call their
            // order would be unspecified.
            const bool speck = rng.range(0, 60) == 0;
            const double dark = speck ? -22 : 0;
            img.setPixel(x, y,
                qRgb(clampLevel(222 + grainValue + dark),
                    clampLevel(198 + grainValue * 0.95 + dark),
                    clampLevel(150 + grainValue * 0.8 + dark * 1.1)));
        }
    }
    return img;
}

Sprite bomb()
{
    // '#' body, '+' lit side, '-' shaded side, 'f' fin; nose up, fins across the bottom row.
    static const char *const rows[] = {
        "..+..",
        ".+#-.",
        ".+#-.",
        ".+#-.",
        ".+#-.",
        ".+#-.",
        ".+#-.",
        ".+#-.",
        "..#..",
        "f.#.f",
        "f.#.f",
        "fffff",
    };
    // The size and both loop limits repeat the dimensions of the drawing above, so a changed row
    // count or width must be carried over here. Dots fall to the default case and stay
    // transparent.
    Sprite s(5, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 5; ++x) {
            switch (rows[y][x]) {
            case '+':
                s.put(x, y, grey(205));
                break;
            case '#':
                s.put(x, y, grey(160));
                break;
            case '-':
                s.put(x, y, grey(105));
                break;
            case 'f':
                s.put(x, y, grey(130));
                break;
            default:
                break;
            }
        }
    }
    return s;
}

constexpr int bandWidth = 2;
constexpr std::array<int, 5> bandLevels = {255, 204, 153, 102, 51};
constexpr int edgeDepth = int(bandLevels.size()) * bandWidth;
constexpr int edgeLength = 3;
// Equals edgeDepth + edgeLength, 10 + 3, but is written out, so it doesn't follow when the bands
// change.
constexpr int cornerSize = 13;

// Depth is counted from the bright outer side and must be 0 to 9, as the array access isn't
// checked. Depth 3 gives 3 / 2 = 1, the level 204.
int bandAt(int depth)
{
    return bandLevels[std::size_t(depth / bandWidth)];
}

// The bands run across the strip and all rows are alike, so it can be repeated or stretched
// lengthwise without a visible joint.
QImage edgeLeft()
{
    QImage img(edgeDepth, edgeLength, QImage::Format_RGB32);
    for (int y = 0; y < edgeLength; ++y)
        for (int x = 0; x < edgeDepth; ++x)
            img.setPixel(x, y, grey(bandAt(x)));
    return img;
}

QImage edgeTop()
{
    QImage img(edgeLength, edgeDepth, QImage::Format_RGB32);
    for (int y = 0; y < edgeDepth; ++y)
        for (int x = 0; x < edgeLength; ++x)
            img.setPixel(x, y, grey(bandAt(y)));
    return img;
}

/// The bands bent round the corner, white along the top and left, black in the inner square.
QImage cornerTopLeft()
{
    QImage img(cornerSize, cornerSize, QImage::Format_RGB32);
    for (int y = 0; y < cornerSize; ++y) {
        for (int x = 0; x < cornerSize; ++x) {
            // The nearer of the two outer sides decides the band, which makes the bands meet along
            // the diagonal: (2, 9) has depth 2 and level 204. From depth 10 on, the test below
            // keeps bandAt within its array and leaves a 3 x 3 black square.
            const int depth = std::min(x, y);
            img.setPixel(x, y, depth < edgeDepth ? grey(bandAt(depth)) : black);
        }
    }
    return img;
}

QImage flippedTopToBottom(const QImage &img)
{
    return img.mirrored(false, true);
}

} // namespace

QMap<QString, QImage> spriteSheetPictures()
{
    QMap<QString, QImage> out;
    const Sprite blue = blueTank();
    out["picBlue.png"] = blue.image;
    out["picBlueMask.png"] = blue.mask;
    const Sprite wood = woodTank();
    // Map keys are case-sensitive, so the capital P here is part of the name a lookup has to use.
    out["PicWood.png"] = wood.image;
    out["PicWoodMask.png"] = wood.mask;
    const Sprite down = shotDown();
    out["picShotDown.png"] = down.image;
    out["picShotDownMask.png"] = down.mask;
    // Image and mask get the same flip; otherwise the mask would cut out a different shape from
    // the one painted.
    out["picShotUp.png"] = flippedTopToBottom(down.image);
    out["picShotUpMask.png"] = flippedTopToBottom(down.mask);
    out["picBG.png"] = sand();
    const Sprite b = bomb();
    out["picBomb.png"] = b.image;
    out["picBombMask.png"] = b.mask;
    out["picBorderLeft.png"] = edgeLeft();
    out["picBorderRight.png"] = edgeLeft().mirrored(true, false);
    out["picBorderTop.png"] = edgeTop();
    out["picBorderBottom.png"] = flippedTopToBottom(edgeTop());
    QImage cor(cornerSize, cornerSize, QImage::Format_RGB32);
    cor.fill(black);
    out["picBorderCor.png"] = cor;
    // One corner serves for all four: each mirroring keeps the white band on the outside and turns
    // the black square towards the middle.
    const QImage tl = cornerTopLeft();
    out["picBorderTL.png"] = tl;
    out["picBorderTR.png"] = tl.mirrored(true, false);
    out["picBorderBL.png"] = tl.mirrored(false, true);
    out["picBorderBR.png"] = tl.mirrored(true, true);
    return out;
}

} // namespace artgen
