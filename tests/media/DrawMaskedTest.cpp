// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/Drawing.h"
#include "tests/media/PixelTesting.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// A 3 x 2 sprite: one pixel that shows through, one covered, one grey outline pixel, and
// three more covered pixels of distinct colours.
//   mask   white  black  grey         image  black     0x010203  0x0000FF
//          black  black  black               0xFF0000  0x00FF00  0xABCDEF
QImage spriteMask()
{
    QImage m = surface(3, 2, 0xFF000000);
    m.setPixel(0, 0, 0xFFFFFFFF);
    m.setPixel(2, 0, 0xFF808080);
    return m;
}

QImage spriteImage()
{
    QImage i = surface(3, 2, 0xFF000000);
    i.setPixel(1, 0, 0xFF010203);
    i.setPixel(2, 0, 0xFF0000FF);
    i.setPixel(0, 1, 0xFFFF0000);
    i.setPixel(1, 1, 0xFF00FF00);
    i.setPixel(2, 1, 0xFFABCDEF);
    return i;
}

TEST(DrawMasked, MaskWhiteShowsThroughBlackCoversGreyDarkensInPart)
{
    QImage s = surface(3, 2, 0xFFC0A0F0);
    DrawMasked(s, spriteMask(), spriteImage(), 0, 0);
    EXPECT_EQ(hex(word(s, 0, 0)), hex(0xFFC0A0F0)); // white mask: surface kept
    EXPECT_EQ(hex(word(s, 1, 0)), hex(0xFF010203)); // black mask: image exactly
    // grey 0x80 keeps only the top bit of each channel: C0 A0 F0 -> 80 80 80, XOR 00 00 FF
    EXPECT_EQ(hex(word(s, 2, 0)), hex(0xFF80807F));
    EXPECT_EQ(hex(word(s, 0, 1)), hex(0xFFFF0000));
    EXPECT_EQ(hex(word(s, 1, 1)), hex(0xFF00FF00));
    EXPECT_EQ(hex(word(s, 2, 1)), hex(0xFFABCDEF));
}

TEST(DrawMasked, LaterSpriteStacksOverEarlierOneOnlyWhereItsMaskIsBlack)
{
    QImage s = surface(4, 2, 0xFF336699);
    DrawMasked(s, spriteMask(), spriteImage(), 0, 0);
    DrawMasked(s, spriteMask(), spriteImage(), 1, 0); // shifted one to the right
    EXPECT_EQ(hex(word(s, 0, 0)), hex(0xFF336699)); // under neither sprite's black
    EXPECT_EQ(hex(word(s, 1, 0)), hex(0xFF010203)); // first's, seen through the second
    EXPECT_EQ(hex(word(s, 2, 0)), hex(0xFF010203)); // first's grey pixel, now covered
    EXPECT_EQ(hex(word(s, 0, 1)), hex(0xFFFF0000)); // first sprite only
    EXPECT_EQ(hex(word(s, 1, 1)), hex(0xFFFF0000)); // second sprite covers the first
    EXPECT_EQ(hex(word(s, 2, 1)), hex(0xFF00FF00));
    EXPECT_EQ(hex(word(s, 3, 1)), hex(0xFFABCDEF));
    // The second sprite's grey pixel over the bare surface: 33 66 99 AND 80 -> 00 00 80.
    EXPECT_EQ(hex(word(s, 3, 0)), hex(0xFF00007F));
}

struct SelfMaskCase
{
    const char *name;
    QRgb under;
    QRgb picture;
    QRgb expected; ///< picture AND NOT under, worked out by hand
};

class DrawMaskedSelfMask : public ::testing::TestWithParam<SelfMaskCase>
{
};

TEST_P(DrawMaskedSelfMask, PictureAsItsOwnMaskTakesOutTheSurfaceBits)
{
    const SelfMaskCase &c = GetParam();
    QImage s = surface(2, 2, c.under);
    const QImage p = surface(2, 2, c.picture);
    DrawMasked(s, p, p, 0, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(hex(word(s, x, y)), hex(c.expected)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DrawMaskedSelfMask,
    ::testing::Values(SelfMaskCase{"OnBlackExactly", 0xFF000000, 0xFFFFCC33, 0xFFFFCC33},
        SelfMaskCase{"OnBlackGrey51", 0xFF000000, 0xFF333333, 0xFF333333},
        SelfMaskCase{"OnColour", 0xFF0FF055, 0xFFFFCC33, 0xFFF00C22},
        SelfMaskCase{"OnWhiteNothingLeft", 0xFFFFFFFF, 0xFFFFCC33, 0xFF000000}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(DrawMasked, AlphaByteStaysOpaqueThroughBothSteps)
{
    // XOR of two opaque pixels would clear the alpha byte if the steps touched it.
    QImage s = surface(3, 2, 0xFFFFFFFF);
    DrawMasked(s, spriteMask(), spriteImage(), 0, 0);
    const QImage self = surface(3, 2, 0xFF123456);
    DrawMasked(s, self, self, 0, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(word(s, x, y) >> 24, 0xFFu) << x << "," << y;
    EXPECT_EQ(s.format(), QImage::Format_RGB32);
}

struct ClipCase
{
    const char *name;
    int x;
    int y;
    int spriteHeight = 4; ///< tall sprites are copied in several bands
    int surfaceHeight = 5;
};

class DrawMaskedClip : public ::testing::TestWithParam<ClipCase>
{
};

// A sprite of all-distinct colours on a 7-pixel-wide surface; every surface pixel is checked
// against where the sprite's pixel would land, so a shift or a wrapped row shows.
TEST_P(DrawMaskedClip, OnlyTheInsidePartIsDrawnAndNothingElseChanges)
{
    constexpr QRgb under = 0xFF202020;
    const ClipCase &c = GetParam();
    const int sw = 3, sh = c.spriteHeight;
    const auto spritePixel = [](int x, int y) { return qRgb(0x10 * (x + 1), y & 0xFF, 0x99); };
    QImage mask = surface(sw, sh, 0xFF000000);
    QImage image(sw, sh, QImage::Format_RGB32);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            image.setPixel(x, y, spritePixel(x, y));

    QImage s = surface(7, c.surfaceHeight, under);
    DrawMasked(s, mask, image, c.x, c.y);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const int ix = x - c.x, iy = y - c.y;
            const bool covered = ix >= 0 && ix < sw && iy >= 0 && iy < sh;
            const QRgb expected = covered ? spritePixel(ix, iy) : under;
            ASSERT_EQ(hex(word(s, x, y)), hex(expected)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Positions, DrawMaskedClip,
    ::testing::Values(ClipCase{"Inside", 2, 1}, ClipCase{"PastLeftEdge", -2, 1},
        ClipCase{"PastTopEdge", 2, -3}, ClipCase{"PastRightEdge", 5, 0},
        ClipCase{"PastBottomEdge", 1, 3}, ClipCase{"OverTopLeftCorner", -1, -1},
        ClipCase{"WhollyLeft", -3, 0}, ClipCase{"WhollyAbove", 0, -4},
        ClipCase{"WhollyRight", 7, 0}, ClipCase{"WhollyBelow", 0, 5},
        ClipCase{"FarAwayPositive", 32767, 32767}, ClipCase{"FarAwayNegative", -32768, -32768},
        ClipCase{"TallInside", 1, 3, 150, 160}, ClipCase{"TallPastTop", 2, -70, 150, 160},
        ClipCase{"TallPastBottom", 0, 90, 150, 160},
        ClipCase{"TallOverBothEdges", 1, -20, 200, 100}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(DrawMasked, NullSurfaceIsLeftAloneWithoutHarm)
{
    QImage none;
    DrawMasked(none, spriteMask(), spriteImage(), 0, 0);
    EXPECT_TRUE(none.isNull());
}

} // namespace
} // namespace tarnwick::test
