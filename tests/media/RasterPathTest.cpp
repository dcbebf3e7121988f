// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The plain raster loops against Qt's own raster operations, pixel for pixel: every copy is
// made both ways on the same surface and the two results must be equal in every word, alpha
// byte included.
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "media/SystemColors.h"
#include "tests/media/PixelTesting.h"

#include <QPainter>
#include <cstdint>
#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Fixed-seed noise, so that every run draws the same pictures.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : state(seed) { }
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

private:
    std::uint32_t state;
};

enum class Alpha { opaque, garbage };

// Noise in every word. With Garbage the alpha byte is noise too, written past setPixel, which
// would set it: a picture or surface read from elsewhere may hold anything there.
QImage noise(int w, int h, std::uint32_t seed, Alpha alpha = Alpha::opaque)
{
    Noise n(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = alpha == Alpha::opaque ? n.next() | 0xFF000000U : n.next();
    }
    return image;
}

// A mask as the art has them: mostly white or black, some grey, some noise.
QImage maskLike(int w, int h, std::uint32_t seed)
{
    Noise n(seed);
    QImage image(w, h, QImage::Format_RGB32);
    constexpr QRgb kinds[] = {0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFFFFFF, 0xFF000000};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pick = n.next();
            image.setPixel(x, y, pick % 6 < 5 ? kinds[pick % 6] : pick | 0xFF000000U);
        }
    return image;
}

void throughPainter(QImage &surface, const QImage &mask, const QImage &image, int x, int y)
{
    QPainter painter(&surface);
    DrawMasked(painter, mask, image, x, y);
}

// The first word that differs, as text, or empty when the images are equal word for word.
std::string firstDifference(const QImage &got, const QImage &expected)
{
    if (got.size() != expected.size() || got.format() != expected.format())
        return "size or format differs";
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (word(got, x, y) != word(expected, x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": "
                    + hex(word(got, x, y)) + " instead of " + hex(word(expected, x, y));
    return {};
}

enum class Pair {
    separate, ///< a mask and an image of the same size
    selfMasked, ///< one picture as its own mask (the background, the edge tiles)
    opaque, ///< a mask black all over
    uneven, ///< a mask and an image of different sizes
};

struct CopyCase
{
    const char *name;
    int surfaceW, surfaceH;
    int pictureW, pictureH;
    int x, y;
    Pair pair = Pair::separate;
    Alpha alpha = Alpha::opaque;
};

class PlainLoopsMatchThePainter : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(PlainLoopsMatchThePainter, EveryWordEqual)
{
    const CopyCase &c = GetParam();
    const QImage under = noise(c.surfaceW, c.surfaceH, 7, c.alpha);
    const QImage image = noise(c.pictureW, c.pictureH, 11, c.alpha);
    QImage mask;
    switch (c.pair) {
    case Pair::separate:
        mask = maskLike(c.pictureW, c.pictureH, 13);
        break;
    case Pair::selfMasked:
        mask = image;
        break;
    case Pair::opaque:
        mask = surface(c.pictureW, c.pictureH, 0xFF000000);
        break;
    case Pair::uneven:
        mask = maskLike(c.pictureW + 3, c.pictureH - 1, 13);
        break;
    }
    QImage expected = under.copy();
    throughPainter(expected, mask, image, c.x, c.y);
    QImage got = under.copy();
    DrawMasked(got, mask, image, c.x, c.y);
    EXPECT_EQ(firstDifference(got, expected), "");
    // A copy that changed nothing proves nothing about the loops: the case must touch pixels
    // unless it is meant to miss the surface.
    if (std::string(c.name).find("Wholly") == std::string::npos) {
        EXPECT_NE(firstDifference(got, under), "") << "the case drew nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, PlainLoopsMatchThePainter,
    ::testing::Values(CopyCase{"Inside", 40, 30, 20, 35 - 10, 5, 2},
        CopyCase{"TankSizeInside", 60, 50, 20, 35, 17, 9},
        CopyCase{"ShotSizeOddWidth", 31, 17, 3, 8, 9, 4},
        CopyCase{"PastLeftEdge", 40, 30, 20, 25, -7, 3},
        CopyCase{"PastTopEdge", 40, 30, 20, 25, 4, -11},
        CopyCase{"PastRightEdge", 40, 30, 20, 25, 33, 2},
        CopyCase{"PastBottomEdge", 40, 30, 20, 25, 6, 21},
        CopyCase{"OverAllFourCorners", 13, 9, 21, 15, -3, -2},
        CopyCase{"LargerThanSurface", 453, 237, 473, 293, 0, 0},
        CopyCase{"LargerAtNegativePlace", 453, 237, 473, 293, -9, -31},
        CopyCase{"NegativeBothWays", 40, 30, 20, 25, -15, -20},
        CopyCase{"WhollyLeft", 40, 30, 20, 25, -20, 3},
        CopyCase{"WhollyBelow", 40, 30, 20, 25, 3, 30},
        CopyCase{"WhollyFarAway", 40, 30, 20, 25, 2147483647 - 5, -2147483647},
        CopyCase{"OddWidthsEverywhere", 33, 21, 7, 5, 27, 17},
        CopyCase{"OneColumn", 9, 9, 1, 9, 4, -3}, CopyCase{"OneRow", 9, 9, 9, 1, -4, 8},
        CopyCase{"WideOddSurface", 451, 7, 449, 5, 1, 1},
        CopyCase{"SelfMaskedClipped", 40, 30, 20, 25, 31, -6, Pair::selfMasked},
        CopyCase{"SelfMaskedBackground", 453, 237, 473, 293, 0, 0, Pair::selfMasked},
        CopyCase{"SelfMaskedOddTile", 491, 311, 3, 10, 489, 301, Pair::selfMasked},
        CopyCase{"OpaqueSprite", 40, 30, 20, 25, 5, 5, Pair::opaque},
        CopyCase{"OpaqueSpriteClipped", 40, 30, 20, 25, -5, 19, Pair::opaque},
        CopyCase{"UnevenPair", 40, 30, 20, 25, 3, 4, Pair::uneven},
        CopyCase{"UnevenPairClipped", 40, 30, 20, 25, 27, -2, Pair::uneven},
        CopyCase{"GarbageAlpha", 40, 30, 20, 25, 3, 4, Pair::separate, Alpha::garbage},
        CopyCase{"GarbageAlphaSelfMasked", 40, 30, 20, 25, -3, 9, Pair::selfMasked, Alpha::garbage},
        CopyCase{"GarbageAlphaUneven", 40, 30, 20, 25, 30, 9, Pair::uneven, Alpha::garbage}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(PlainLoops, OtherFormatsStillDrawThroughThePainter)
{
    // A surface of another format is left to Qt, which converts as it draws.
    QImage expected(20, 20, QImage::Format_ARGB32_Premultiplied);
    expected.fill(0xFF336699);
    QImage got = expected.copy();
    const QImage mask = maskLike(8, 8, 5);
    const QImage image = noise(8, 8, 6).convertToFormat(QImage::Format_RGB888);
    throughPainter(expected, mask, image, 3, 4);
    DrawMasked(got, mask, image, 3, 4);
    EXPECT_EQ(firstDifference(got, expected), "");
    EXPECT_EQ(got.format(), QImage::Format_ARGB32_Premultiplied);
}

// The whole field: DrawField's plain loops and merged steps against the same steps made one
// by one through the painter, from a surface that still holds the last frame.
struct FieldCase
{
    const char *name;
    std::int16_t showBG;
    int p1x, p1y, p2x, p2y;
    int surfaceW = 453, surfaceH = 237;
    int shotsEach = 30;
};

class DrawFieldMatchesThePainter : public ::testing::TestWithParam<FieldCase>
{
};

MatchVars fieldOf(const FieldCase &c)
{
    MatchVars v;
    v.blnShowBG = c.showBG;
    v.intP1X = static_cast<std::int16_t>(c.p1x);
    v.intP1Y = static_cast<std::int16_t>(c.p1y);
    v.intP2X = static_cast<std::int16_t>(c.p2x);
    v.intP2Y = static_cast<std::int16_t>(c.p2y);
    for (int i = 0; i < c.shotsEach; ++i) {
        // Spread over the surface and past all four edges; every fifth slot free.
        const auto x = static_cast<std::int16_t>(-4 + 17 * i % (c.surfaceW + 8));
        const auto y = static_cast<std::int16_t>(-6 + 29 * i % (c.surfaceH + 12));
        const std::int16_t active = i % 5 == 4 ? vbFalse : vbTrue;
        v.P1Shots.push_back(ShotRec{active, x, y});
        v.P2Shots.push_back(ShotRec{active, static_cast<std::int16_t>(x + 1), y});
    }
    return v;
}

void fieldThroughPainter(QImage &s, const SpriteSheet &sheet, const MatchVars &v)
{
    s.fill(SystemColor::menuText);
    QPainter painter(&s);
    if (v.blnShowBG != 0)
        DrawMasked(painter, sheet.picture(u"picBG"), sheet.picture(u"picBG"), 0, 0);
    DrawMasked(
        painter, sheet.picture(u"picBlueMask"), sheet.picture(u"picBlue"), v.intP1X, v.intP1Y);
    DrawMasked(
        painter, sheet.picture(u"PicWoodMask"), sheet.picture(u"PicWood"), v.intP2X, v.intP2Y);
    for (const ShotRec &shot : v.P1Shots)
        if (shot.Active != 0)
            DrawMasked(painter, sheet.picture(u"picShotDownMask"), sheet.picture(u"picShotDown"),
                shot.X, shot.Y);
    for (const ShotRec &shot : v.P2Shots)
        if (shot.Active != 0)
            DrawMasked(painter, sheet.picture(u"picShotUpMask"), sheet.picture(u"picShotUp"),
                shot.X, shot.Y);
}

TEST_P(DrawFieldMatchesThePainter, EveryWordEqualWithTheGamesArt)
{
    const FieldCase &c = GetParam();
    const SpriteSheet &sheet = SpriteSheet::frmHold();
    const MatchVars v = fieldOf(c);
    const QImage lastFrame = noise(c.surfaceW, c.surfaceH, 3);
    QImage expected = lastFrame.copy();
    fieldThroughPainter(expected, sheet, v);
    QImage got = lastFrame.copy();
    std::vector<std::string> errors;
    DrawField(got, sheet, v, [&errors](const std::string &e) { errors.push_back(e); });
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(firstDifference(got, expected), "");
}

INSTANTIATE_TEST_SUITE_P(Fields, DrawFieldMatchesThePainter,
    ::testing::Values(FieldCase{"BusyWithBackground", vbTrue, 218, 5, 216, 197},
        FieldCase{"BusyOnBlack", vbFalse, 218, 5, 216, 197},
        FieldCase{"AnyNonZeroFlag", 1, 0, 0, 433, 202},
        FieldCase{"TanksOverlapping", vbTrue, 100, 100, 108, 110},
        FieldCase{"TanksPastTheEdges", vbTrue, -7, -20, 440, 220},
        FieldCase{"TanksFarAway", vbTrue, -32768, 32767, 32767, -32768},
        // A surface larger than the background: the clear shows beside and below it.
        FieldCase{"SurfaceLargerThanBackground", vbTrue, 470, 280, 3, 3, 501, 307},
        FieldCase{"SmallSurface", vbTrue, 5, 5, 9, 2, 31, 17, 8}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace tarnwick::test
