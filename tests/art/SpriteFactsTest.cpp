// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The sprite sheet's pixel facts, read from the pictures as the game loads them.
#include "tests/art/ArtPictures.h"

#include <QColor>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the sprite pictures pixel by pixel: masks, tank geometry, tank colours, shots,
// background, bomb and border pieces. Pictures come through artPictureRgb, and most tests compare
// their pixels with the two colours defined here, where black in a mask means covered by the
// sprite and white means empty. The parameterised tests take their file names and expected
// measurements from tables beside them, so a redrawn picture with a new shape needs its table row
// changed too. The fixtures load image and mask afresh in SetUp before each test, and no state
// passes between tests.
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;

// Black and white count as grey here too, so a caller looking for soft edge pixels has to exclude
// them itself.
bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

// --- Mask convention -----------------------------------------------------------------------

struct MaskedPair
{
    const char *image;
    const char *mask;
    int greyOutline; // grey pixels along the outline of the mask
};

void PrintTo(const MaskedPair &p, std::ostream *os)
{
    *os << p.image;
}

class MaskConventionTest : public testing::TestWithParam<MaskedPair>
{
protected:
    // A fatal failure here keeps the test body from running. The equal sizes are what let the
    // tests read image and mask with the same x and y.
    void SetUp() override
    {
        image = artPictureRgb(GetParam().image);
        mask = artPictureRgb(GetParam().mask);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), mask.size());
    }
    QImage image;
    QImage mask;
};

TEST_P(MaskConventionTest, maskIsWhiteBlackOrGreyOnly)
{
    int greys = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            ASSERT_TRUE(isGrey(m)) << "mask pixel " << x << "," << y << " has a colour";
            if (m != black && m != white)
                ++greys;
        }
    }
    // The count is exact, so a table value of 0 demands a mask with hard edges, in pure black and
    // white.
    EXPECT_EQ(greys, GetParam().greyOutline);
}

TEST_P(MaskConventionTest, imageIsBlackWhereMaskShowsThroughAndColouredWhereItCovers)
{
    int covered = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            // Grey mask pixels match neither this branch nor the next, so the image may hold any
            // colour beneath them.
            if (m == white) {
                EXPECT_EQ(image.pixel(x, y), black) << "at " << x << "," << y;
            }
            if (m == black) {
                ++covered;
                // Black here would show as a black hole in the sprite: a pixel left undrawn.
                EXPECT_NE(image.pixel(x, y), black) << "at " << x << "," << y;
            }
        }
    }
    // Without this, a mask with no black at all would pass the loop above unchecked.
    EXPECT_GT(covered, 0);
}

TEST_P(MaskConventionTest, greyOutlinePixelsTouchTheSprite)
{
    // A soft edge lies along the shape, not loose in the empty area.
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            if (m == black || m == white)
                continue;
            bool touches = false;
            // Only the four direct neighbours count; a grey pixel that meets the sprite just at a
            // corner fails.
            for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const QPoint n(x + dx, y + dy);
                // The bounds test comes first because a grey pixel on the picture's rim has
                // neighbours outside it, such as x = -1 beside column 0.
                touches |= mask.rect().contains(n) && mask.pixel(n) == black;
            }
            EXPECT_TRUE(touches) << "grey at " << x << "," << y;
        }
    }
}

const MaskedPair maskedPairs[] = {
    {"picBlue.png", "picBlueMask.png", 44},
    {"PicWood.png", "PicWoodMask.png", 45},
    {"picShotDown.png", "picShotDownMask.png", 0},
    {"picShotUp.png", "picShotUpMask.png", 0},
    {"picBomb.png", "picBombMask.png", 0},
};
INSTANTIATE_TEST_SUITE_P(SpriteSheet, MaskConventionTest, testing::ValuesIn(maskedPairs));

// --- Tank layouts -------------------------------------------------------------------------

struct TankLayout
{
    const char *image;
    const char *mask;
    // Row numbers count from the top of the picture, and both ends of each range are included.
    int hullTop, hullBottom; // hull: columns 5 to 14
    int trackTop, trackBottom; // tracks: columns 1 to 4 and 15 to 18
    // For a tank facing down this is greater than hullBottom (30 against 27 for picBlue.png), for
    // one facing up less than hullTop (1 against 4 for PicWood.png).
    int barrelEnd; // the barrel's last row beyond the hull, down the middle
    bool facingDown;
};

void PrintTo(const TankLayout &t, std::ostream *os)
{
    *os << t.image;
}

// Both ranges are inclusive and centred in the 20-pixel width: the hull leaves five columns on
// each side, the middle pair nine.
constexpr int hullLeft = 5, hullRight = 14;
constexpr int middleLeft = 9, middleRight = 10;
constexpr int emptyRowsFrom = 31;

// The two ranges mirror each other about the centre, x against 19 - x. Columns 0 and 19 belong to
// neither.
bool isTrackColumn(int x)
{
    return (x >= 1 && x <= 4) || (x >= 15 && x <= 18);
}

class TankLayoutTest : public testing::TestWithParam<TankLayout>
{
protected:
    void SetUp() override
    {
        image = artPictureRgb(GetParam().image);
        mask = artPictureRgb(GetParam().mask);
        // Row and column numbers in the tests below rely on this size. The image is held to the
        // mask's size by MaskConventionTest, which has the same two pairs in its table.
        ASSERT_EQ(mask.size(), QSize(20, 35));
    }
    // This is not the opposite of clear: a grey edge pixel is neither covered nor clear. Checks
    // that tolerate a soft edge therefore ask for not covered, and those that want an empty pixel
    // ask for clear.
    bool covered(int x, int y) const { return mask.pixel(x, y) == black; }
    bool clear(int x, int y) const { return mask.pixel(x, y) == white; }
    QImage image;
    QImage mask;
};

TEST_P(TankLayoutTest, rowZeroAndTheBottomRowsAreEmpty)
{
    for (int x = 0; x < mask.width(); ++x) {
        EXPECT_TRUE(clear(x, 0)) << "row 0, column " << x;
        for (int y = emptyRowsFrom; y < mask.height(); ++y)
            EXPECT_TRUE(clear(x, y)) << "row " << y << ", column " << x;
    }
}

TEST_P(TankLayoutTest, hullCoversItsColumnsAndRowsOnly)
{
    const TankLayout &t = GetParam();
    for (int x = hullLeft; x <= hullRight; ++x) {
        for (int y = t.hullTop; y <= t.hullBottom; ++y)
            EXPECT_TRUE(covered(x, y)) << x << "," << y;
        const bool middle = x == middleLeft || x == middleRight;
        // The rows just outside the hull at either end. For picBlue.png, facing down with hull
        // rows 1 to 27, this is row 0 and the barrel side is row 28; for PicWood.png, with rows 4
        // to 30, they are 31 and 3.
        const int beyondBarrelSide = t.facingDown ? t.hullTop - 1 : t.hullBottom + 1;
        const int barrelSide = t.facingDown ? t.hullBottom + 1 : t.hullTop - 1;
        EXPECT_TRUE(clear(x, beyondBarrelSide)) << x << "," << beyondBarrelSide;
        // Beside the barrel a pixel may be white or grey, as long as it is not black.
        EXPECT_EQ(covered(x, barrelSide), middle) << x << "," << barrelSide;
    }
}

TEST_P(TankLayoutTest, tracksRunAlongBothSides)
{
    const TankLayout &t = GetParam();
    for (int x = 0; x < mask.width(); ++x) {
        if (!isTrackColumn(x))
            continue;
        for (int y = t.trackTop; y <= t.trackBottom; ++y) {
            // Fatal, since the colour of an uncovered pixel says nothing about the track.
            ASSERT_TRUE(covered(x, y)) << x << "," << y;
            const QRgb c = image.pixel(x, y);
            // Compares red with blue only, with a tolerance of 12 so that slightly tinted greys
            // pass.
            EXPECT_LE(std::abs(qRed(c) - qBlue(c)), 12) << "tracks are grey at " << x << "," << y;
        }
        // Tracks end sharply: the pixel above and the one below must be pure white, with no grey
        // edge. For picBlue.png those are rows 1 and 26.
        EXPECT_TRUE(clear(x, t.trackTop - 1)) << x;
        EXPECT_TRUE(clear(x, t.trackBottom + 1)) << x;
    }
    for (int y = 0; y < mask.height(); ++y)
        for (const int x : {0, 19})
            EXPECT_FALSE(covered(x, y)) << "outer column " << x << " holds only the soft edge";
}

TEST_P(TankLayoutTest, barrelLeavesTheHullDownTheMiddleToItsEndRow)
{
    const TankLayout &t = GetParam();
    // One loop serves both directions by walking away from the hull. For picBlue.png it visits
    // rows 28, 29 and 30; for PicWood.png rows 3, 2 and 1.
    const int step = t.facingDown ? 1 : -1;
    const int first = (t.facingDown ? t.hullBottom : t.hullTop) + step;
    // The loop stops on equality, so barrelEnd must lie on the barrel's side of the hull;
    // otherwise y moves away from it and never meets the end.
    for (int y = first; y != t.barrelEnd + step; y += step) {
        // Scans the full width, not just the hull columns, so the tracks must not reach into the
        // barrel's rows.
        for (int x = 0; x < mask.width(); ++x) {
            const bool middle = x == middleLeft || x == middleRight;
            EXPECT_EQ(covered(x, y), middle) << x << "," << y;
        }
    }
    EXPECT_TRUE(clear(middleLeft, t.barrelEnd + step));
    EXPECT_TRUE(clear(middleRight, t.barrelEnd + step));
}

TEST_P(TankLayoutTest, turretSitsInTheHalfTheBarrelLeavesFrom)
{
    // Grey turret pixels inside the hull, outside the barrel's columns: all in the rear
    // half for a tank facing down (its upper half), the lower half for one facing up.
    const TankLayout &t = GetParam();
    // Row 14 for picBlue.png, so its turret pixels must lie in rows 1 to 13. For PicWood.png it is
    // row 17, and they must lie in rows 17 to 30. In both, that is the half away from the barrel.
    const int hullMiddle = (t.hullTop + t.hullBottom) / 2;
    int turretPixels = 0;
    for (int y = t.hullTop; y <= t.hullBottom; ++y) {
        for (int x = hullLeft; x <= hullRight; ++x) {
            if (x == middleLeft || x == middleRight)
                continue;
            const QColor c = image.pixelColor(x, y);
            // All three channels must be close together and the brightest at least 100, so dark
            // near-grey pixels are not counted as turret.
            const bool greyish = std::abs(c.red() - c.blue()) <= 12
                && std::abs(c.green() - c.blue()) <= 12 && c.value() >= 100;
            if (!greyish)
                continue;
            ++turretPixels;
            EXPECT_EQ(y < hullMiddle, t.facingDown) << "turret pixel at " << x << "," << y;
        }
    }
    // Makes sure a turret was found at all, as the loop checks nothing when no pixel is greyish.
    EXPECT_GE(turretPixels, 20);
}

const TankLayout tanks[] = {
    {"picBlue.png", "picBlueMask.png", 1, 27, 2, 25, 30, true},
    {"PicWood.png", "PicWoodMask.png", 4, 30, 6, 29, 1, false},
};
INSTANTIATE_TEST_SUITE_P(SpriteSheet, TankLayoutTest, testing::ValuesIn(tanks));

TEST(TankColours, blueHullIsDarkBlueToPurpleAndWoodHullTanToBrown)
{
    const QImage blue = artPictureRgb("picBlue.png");
    const QImage wood = artPictureRgb("PicWood.png");
    // Hull pixels clear of turret and barrel: beside the barrel, away from the turret.
    for (const int y : {2, 24, 27}) {
        // Column 6 lies inside the hull and off the barrel's columns 9 and 10, and the chosen rows
        // fall within hull rows 1 to 27.
        const QColor c = blue.pixelColor(6, y);
        EXPECT_GT(c.blue(), c.green()) << "row " << y;
        // Red may exceed blue by up to 20, which leaves room for purple.
        EXPECT_GE(c.blue(), c.red() - 20) << "row " << y;
        EXPECT_LT(c.value(), 200) << "row " << y;
    }
    for (const int y : {5, 10, 30}) {
        const QColor c = wood.pixelColor(6, y);
        EXPECT_GT(c.red(), c.green()) << "row " << y;
        EXPECT_GT(c.green(), c.blue()) << "row " << y;
    }
}

// --- Shots --------------------------------------------------------------------------------

TEST(Shots, downwardShotMatchesItsPixelTable)
{
    // Its alpha is 0 while qRgb sets 255, so no colour in the table can be mistaken for it, not
    // even a pure black.
    constexpr QRgb none = 0; // transparent: white in the mask, black in the image
    // Indexed by row and then column, with row 0 at the top of the picture.
    const QRgb table[8][3] = {
        {none, none, none},
        {qRgb(0, 51, 0), none, qRgb(0, 51, 0)},
        {qRgb(51, 51, 0), qRgb(0, 51, 0), qRgb(51, 51, 0)},
        {qRgb(153, 0, 0), qRgb(51, 51, 0), qRgb(153, 0, 0)},
        {qRgb(255, 51, 0), qRgb(153, 0, 0), qRgb(255, 51, 0)},
        {qRgb(255, 153, 0), qRgb(255, 51, 0), qRgb(255, 153, 0)},
        {qRgb(255, 255, 0), qRgb(255, 153, 0), qRgb(255, 255, 0)},
        {qRgb(255, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 0)},
    };
    const QImage image = artPictureRgb("picShotDown.png");
    const QImage mask = artPictureRgb("picShotDownMask.png");
    ASSERT_EQ(image.size(), QSize(3, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 3; ++x) {
            const QRgb want = table[y][x];
            EXPECT_EQ(mask.pixel(x, y), want == none ? white : black) << x << "," << y;
            EXPECT_EQ(image.pixel(x, y), want == none ? black : want) << x << "," << y;
        }
    }
}

TEST(Shots, upwardShotIsTheDownwardOneFlippedTopToBottom)
{
    // The arguments of mirrored are horizontal, then vertical, so this swaps top and bottom and
    // keeps left and right.
    EXPECT_EQ(
        artPictureRgb("picShotUp.png"), artPictureRgb("picShotDown.png").mirrored(false, true));
    EXPECT_EQ(artPictureRgb("picShotUpMask.png"),
        artPictureRgb("picShotDownMask.png").mirrored(false, true));
}

// --- Background and bomb ------------------------------------------------------------------

TEST(Background, isFinelyTexturedSand)
{
    const QImage bg = artPictureRgb("picBG.png");
    ASSERT_EQ(bg.size(), QSize(473, 293));
    // Holds each distinct colour once, so its size is the number of different shades.
    QSet<QRgb> colours;
    for (int y = 0; y < bg.height(); ++y) {
        for (int x = 0; x < bg.width(); ++x) {
            const QRgb c = bg.pixel(x, y);
            colours.insert(c);
            // Light tan and beige: warm, red over green over blue, never dark.
            ASSERT_GE(qRed(c), qGreen(c)) << x << "," << y;
            ASSERT_GT(qGreen(c), qBlue(c)) << x << "," << y;
            ASSERT_GE(qRed(c), 170) << x << "," << y;
        }
    }
    EXPECT_GE(colours.size(), 50) << "texture, not a flat fill";
    // No feature: the left, middle and right thirds have nearly the same mean.
    auto meanRed = [&bg](int x0, int x1) {
        double sum = 0;
        for (int y = 0; y < bg.height(); ++y)
            for (int x = x0; x < x1; ++x)
                sum += qRed(bg.pixel(x, y));
        // x1 is exclusive, so neighbouring ranges can share a boundary without counting a column
        // twice.
        return sum / ((x1 - x0) * bg.height());
    };
    // 473 does not divide by three: the widths are 157, 157 and 159, and taking means makes them
    // comparable.
    const double left = meanRed(0, 157), middle = meanRed(157, 314), right = meanRed(314, 473);
    // Both outer thirds are compared with the middle one, so left and right may differ from each
    // other by up to 12.
    EXPECT_NEAR(left, middle, 6.0);
    EXPECT_NEAR(middle, right, 6.0);
}

TEST(Bomb, isGreyWithItsNoseUpAndFinsAcrossTheBottomRow)
{
    const QImage image = artPictureRgb("picBomb.png");
    const QImage mask = artPictureRgb("picBombMask.png");
    ASSERT_EQ(mask.size(), QSize(5, 12));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(mask.pixel(x, 11), black) << "fin at column " << x;
    // The nose: narrow at the top.
    EXPECT_EQ(mask.pixel(2, 0), black);
    // Only the two corners must be empty; columns 1 and 3 of the top row are left open.
    EXPECT_EQ(mask.pixel(0, 0), white);
    EXPECT_EQ(mask.pixel(4, 0), white);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 5; ++x)
            if (mask.pixel(x, y) == black) {
                // The channels must match exactly here, without the tolerance the tank tracks get.
                EXPECT_TRUE(isGrey(image.pixel(x, y))) << x << "," << y;
            }
}

// --- Border pieces ------------------------------------------------------------------------

// Grey level of the 2-pixel band at a depth from the outer side.
int bandLevel(int depth)
{
    constexpr int levels[] = {255, 204, 153, 102, 51};
    // Each level spans two depths: 0 and 1 give 255, 8 and 9 give 51. Depth must stay within 0 to
    // 9, as the table has five entries.
    return levels[depth / 2];
}

struct EdgeTile
{
    const char *file;
    // The side across the bands has to be 10, which keeps every depth passed to bandLevel in
    // range.
    int width, height;
    bool acrossX; // bands change along x (left/right) or along y (top/bottom)
    bool outerAtFar; // the white side is at the right or bottom
};

void PrintTo(const EdgeTile &t, std::ostream *os)
{
    *os << t.file;
}

class EdgeTileTest : public testing::TestWithParam<EdgeTile>
{
};

TEST_P(EdgeTileTest, showsTheFiveBandsFromWhiteOutside)
{
    const EdgeTile &t = GetParam();
    const QImage img = artPictureRgb(t.file);
    ASSERT_EQ(img.size(), QSize(t.width, t.height));
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            const int along = t.acrossX ? x : y;
            // Depth counts inward from the white side. In picBorderRight.png, x = 9 gives depth 0
            // and level 255, while x = 0 gives depth 9 and level 51.
            const int depth = t.outerAtFar ? (t.acrossX ? t.width : t.height) - 1 - along : along;
            const int level = bandLevel(depth);
            EXPECT_EQ(img.pixel(x, y), qRgb(level, level, level)) << x << "," << y;
        }
    }
}

const EdgeTile edgeTiles[] = {
    {"picBorderLeft.png", 10, 3, true, false},
    {"picBorderRight.png", 10, 3, true, true},
    {"picBorderTop.png", 3, 10, false, false},
    {"picBorderBottom.png", 3, 10, false, true},
};
INSTANTIATE_TEST_SUITE_P(SpriteSheet, EdgeTileTest, testing::ValuesIn(edgeTiles));

TEST(BorderCorners, topLeftBendsTheBandsAroundABlackInnerSquare)
{
    const QImage tl = artPictureRgb("picBorderTL.png");
    // Ten pixels of bands plus three more, the same depth and length as the edge tiles.
    ASSERT_EQ(tl.size(), QSize(13, 13));
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(tl.pixel(i, 0), white) << "top side, column " << i;
        EXPECT_EQ(tl.pixel(0, i), white) << "left side, row " << i;
    }
    // Past the bend the bands run on as the top and left edges do.
    for (int depth = 0; depth < 10; ++depth) {
        const int level = bandLevel(depth);
        for (int along = 10; along < 13; ++along) {
            // Swapping the coordinates tests both arms in one pass: this line reads the top arm,
            // the next the left.
            EXPECT_EQ(tl.pixel(along, depth), qRgb(level, level, level)) << along << "," << depth;
            EXPECT_EQ(tl.pixel(depth, along), qRgb(level, level, level)) << depth << "," << along;
        }
        // On the diagonal the distances from the top and left sides are equal, so the bend must
        // show the same level there: pixel (4, 4) has level 153.
        EXPECT_EQ(tl.pixel(depth, depth), qRgb(level, level, level)) << "diagonal " << depth;
    }
    for (int y = 10; y < 13; ++y)
        for (int x = 10; x < 13; ++x)
            EXPECT_EQ(tl.pixel(x, y), black) << x << "," << y;
}

TEST(BorderCorners, otherCornersMirrorTheTopLeft)
{
    // The other corners are checked only against this picture, so their band pattern rests on the
    // test above.
    const QImage tl = artPictureRgb("picBorderTL.png");
    EXPECT_EQ(artPictureRgb("picBorderTR.png"), tl.mirrored(true, false));
    EXPECT_EQ(artPictureRgb("picBorderBL.png"), tl.mirrored(false, true));
    EXPECT_EQ(artPictureRgb("picBorderBR.png"), tl.mirrored(true, true));
}

// Black means covered, so this mask exposes the entire 13 by 13 corner, including the black inner
// square.
TEST(BorderCorners, sharedCornerMaskIsBlackEverywhere)
{
    const QImage cor = artPictureRgb("picBorderCor.png");
    ASSERT_EQ(cor.size(), QSize(13, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(cor.pixel(x, y), black) << x << "," << y;
}

} // namespace
