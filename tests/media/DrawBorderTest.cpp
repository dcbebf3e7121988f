// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/Drawing.h"
#include "tests/media/PixelTesting.h"
#include "tests/media/SyntheticSheet.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Draws the window border from a synthetic sheet and compares chosen pixels with a table worked
// out by hand, once on black and once on a coloured background. The edge bands are combined with
// the background as picture AND NOT background, while the corners replace what lies beneath, so
// the two columns of the table differ for edges and agree for corners. The helper here builds an
// opaque pixel with equal channels, so 51 gives 0xFF333333.
constexpr QRgb grey(int level)
{
    return 0xFF000000 | static_cast<QRgb>(level) << 16 | static_cast<QRgb>(level) << 8
        | static_cast<QRgb>(level);
}

// What the border must show at a pixel, on black and on a background other than black.
struct BorderFact
{
    int x;
    int y;
    QRgb onBlack;
    QRgb onColour; ///< for background 0x0FF055: edge tiles lose its bits, corners stay exact
    const char *why;
};

// The three channels carry different bit patterns, so swapped channels show up. Light grey CC CC
// CC becomes C0 0C 88.
constexpr QRgb colourBackground = 0xFF0FF055;

// White AND NOT 0F F0 55 is F0 0F AA; grey 51 (33 33 33) AND NOT it is 30 03 22.
constexpr BorderFact borderFacts[] = {
    {0, 100, grey(255), 0xFFF00FAA, "left edge, outer white band"},
    {2, 100, grey(204), 0xFFC00C88, "left edge, light grey band"},
    {9, 100, grey(51), 0xFF300322, "left edge, inner very dark band"},
    {490, 100, grey(255), 0xFFF00FAA, "right edge, outer white band"},
    {481, 100, grey(51), 0xFF300322, "right edge, inner band"},
    {100, 0, grey(255), 0xFFF00FAA, "top edge, outer band"},
    {100, 9, grey(51), 0xFF300322, "top edge, inner band"},
    {100, 310, grey(255), 0xFFF00FAA, "bottom edge, outer band"},
    {100, 301, grey(51), 0xFF300322, "bottom edge, inner band"},
    {12, 12, grey(0), grey(0), "top-left corner's inner square"},
    {0, 0, grey(255), grey(255), "top-left corner, outer band"},
    {5, 5, grey(153), grey(153), "where the runs cross, the corner replaces both"},
    {478, 12, grey(0), grey(0), "top-right corner's inner square"},
    {490, 310, grey(255), grey(255), "bottom-right corner"},
    {12, 298, grey(0), grey(0), "bottom-left corner's inner square"},
    {100, 100, grey(0), colourBackground, "inside the border: the background"},
    {10, 100, grey(0), colourBackground, "just inside the left edge"},
    {480, 100, grey(0), colourBackground, "just inside the right edge"},
};

class DrawBorderTest : public ::testing::Test
{
protected:
    // One sheet is built for the whole suite and shared by its tests, which do no more than read
    // it.
    static void SetUpTestSuite() { art = new SyntheticSheet; }
    static void TearDownTestSuite()
    {
        delete art;
        art = nullptr;
    }
    static SyntheticSheet *art;
};

SyntheticSheet *DrawBorderTest::art = nullptr;

TEST_F(DrawBorderTest, GivesTheDrawingTheWindowSize)
{
    QImage drawing;
    DrawBorder(drawing, QColor(0, 0, 0), art->sheet());
    EXPECT_EQ(drawing.size(), QSize(491, 311));
    EXPECT_EQ(drawing.format(), QImage::Format_RGB32);
}

// The drawing starts too small for facts such as column 490, so DrawBorder has to replace it as
// well as clear it. Corners matter on black too: a band of grey 153 masked over the same grey
// would cancel to black.
TEST_F(DrawBorderTest, BandsAndCornersOnBlack)
{
    QImage drawing(100, 100, QImage::Format_RGB32);
    drawing.fill(Qt::red); // whatever was there is cleared
    DrawBorder(drawing, QColor(0, 0, 0), art->sheet());
    for (const BorderFact &f : borderFacts)
        EXPECT_EQ(hex(word(drawing, f.x, f.y)), hex(f.onBlack)) << f.why;
}

TEST_F(DrawBorderTest, EdgesTakeOutTheBackgroundBitsButCornersStayExact)
{
    QImage drawing;
    DrawBorder(drawing, QColor::fromRgb(colourBackground), art->sheet());
    for (const BorderFact &f : borderFacts)
        EXPECT_EQ(hex(word(drawing, f.x, f.y)), hex(f.onColour)) << f.why;
}

} // namespace
} // namespace tarnwick::test
