// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Facts of the screen pictures that the screens' layout relies on.
#include "tests/art/ArtPictures.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

bool isClear(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.alpha() == 0 || (c.red() == 0 && c.green() == 0 && c.blue() == 0);
}

TEST(IntroBomb, isTheSheetsBombWithTransparencyWhereItsMaskShowsThrough)
{
    const QImage bomb = artPicture("introBomb.png").convertToFormat(QImage::Format_ARGB32);
    const QImage image = artPictureRgb("picBomb.png");
    const QImage mask = artPictureRgb("picBombMask.png");
    ASSERT_EQ(bomb.size(), image.size());
    ASSERT_TRUE(bomb.hasAlphaChannel());
    for (int y = 0; y < bomb.height(); ++y) {
        for (int x = 0; x < bomb.width(); ++x) {
            const QRgb c = bomb.pixel(x, y);
            if (mask.pixel(x, y) == qRgb(255, 255, 255)) {
                EXPECT_EQ(qAlpha(c), 0) << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(c), 255) << x << "," << y;
                EXPECT_EQ(c | 0xff000000, image.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

struct Rect
{
    const char *what;
    int left, top, width, height;
};

void PrintTo(const Rect &r, std::ostream *os)
{
    *os << r.what;
}

class AdvertButtonFaceTest : public testing::TestWithParam<Rect>
{
};

TEST_P(AdvertButtonFaceTest, isGreyUnderTheWholeLabel)
{
    const QImage advert = artPictureRgb("advert.png");
    const Rect &r = GetParam();
    // The face's 1-pixel bevel may be lighter or darker; inside it, one flat grey.
    const QRgb face = advert.pixel(r.left + 1, r.top + 1);
    EXPECT_EQ(qRed(face), qGreen(face));
    EXPECT_EQ(qGreen(face), qBlue(face));
    EXPECT_GE(qRed(face), 150);
    EXPECT_LE(qRed(face), 230);
    for (int y = r.top + 1; y < r.top + r.height - 1; ++y)
        for (int x = r.left + 1; x < r.left + r.width - 1; ++x)
            ASSERT_EQ(advert.pixel(x, y), face) << x << "," << y;
    // The face stands out from what lies just outside it.
    EXPECT_NE(advert.pixel(r.left - 3, r.top + r.height / 2), face);
}

const Rect advertButtons[] = {
    {"WebSite", 216, 100, 129, 25},
    {"Feedback", 216, 133, 129, 25},
};
INSTANTIATE_TEST_SUITE_P(Advert, AdvertButtonFaceTest, testing::ValuesIn(advertButtons));

TEST(Advert, cornerUnderCloseWindowIsLightForBlackText)
{
    const QImage advert = artPictureRgb("advert.png");
    // "Close Window" in bold 11.25-point text from left 8, top 176: about 100 x 18 pixels.
    for (int y = 176; y < 194; ++y)
        for (int x = 8; x < 112; ++x)
            ASSERT_GE(QColor(advert.pixel(x, y)).lightness(), 200) << x << "," << y;
}

TEST(SideTank, isDrawnOnAnEmptyGroundThatBlackShowsThrough)
{
    const QImage tank = artPicture("sideTank.png");
    // The outer rim is empty, and most of the middle is the tank.
    for (int x = 0; x < tank.width(); ++x) {
        EXPECT_TRUE(isClear(tank, x, 0)) << "top row, " << x;
        EXPECT_TRUE(isClear(tank, x, tank.height() - 1)) << "bottom row, " << x;
    }
    for (int y = 0; y < tank.height(); ++y)
        EXPECT_TRUE(isClear(tank, 0, y)) << "left column, " << y;
    int solid = 0;
    for (int y = 0; y < tank.height(); ++y)
        for (int x = 0; x < tank.width(); ++x)
            solid += !isClear(tank, x, y);
    EXPECT_GT(solid, tank.width() * tank.height() / 4);
}

struct GunDirection
{
    const char *file;
    bool pointsRight; // else up
};

void PrintTo(const GunDirection &g, std::ostream *os)
{
    *os << g.file;
}

class TopViewTankTest : public testing::TestWithParam<GunDirection>
{
};

TEST_P(TopViewTankTest, onlyTheBarrelReachesTheFarEdgeInTheMiddle)
{
    // Seen from above, the gun is what sticks out furthest: the content's outermost line
    // towards the gun holds only a short run in the middle, across the tank's width.
    const QImage img = artPicture(GetParam().file);
    ASSERT_FALSE(img.isNull());
    const bool right = GetParam().pointsRight;
    const int lines = right ? img.width() : img.height();
    const int across = right ? img.height() : img.width();
    auto solid = [&](int along, int at) {
        return right ? !isClear(img, along, at) : !isClear(img, at, lines - 1 - along);
    };
    int outermost = -1;
    for (int along = lines - 1; along >= 0 && outermost < 0; --along)
        for (int at = 0; at < across; ++at)
            if (solid(along, at))
                outermost = along;
    ASSERT_GE(outermost, lines * 3 / 4) << "the gun reaches near the edge";
    for (int at = 0; at < across; ++at) {
        if (solid(outermost, at)) {
            EXPECT_GT(at, across * 3 / 10) << "at " << at;
            EXPECT_LT(at, across * 7 / 10) << "at " << at;
        }
    }
}

const GunDirection topViewTanks[] = {{"banner.png", true}, {"introWood.png", false}};
INSTANTIATE_TEST_SUITE_P(Intro, TopViewTankTest, testing::ValuesIn(topViewTanks));

TEST(Logo, isLetteringOnAClearGround)
{
    const QImage logo = artPicture("logo.png");
    for (const QPoint corner : {QPoint(0, 0), QPoint(324, 0), QPoint(0, 64), QPoint(324, 64)})
        EXPECT_TRUE(isClear(logo, corner.x(), corner.y())) << corner.x() << "," << corner.y();
    int lit = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            lit += QColor(logo.pixel(x, y)).lightness() > 128 && qAlpha(logo.pixel(x, y)) > 128;
    EXPECT_GT(lit, 2000) << "bright lettering that reads on black";
}

TEST(Icons, everySizeIsDrawnWithClearCorners)
{
    // A rounded badge at every size: clear in the very corner, solid in the middle.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage img = artPicture(QStringLiteral("icons/tarnwick-%1.png").arg(size));
        ASSERT_EQ(img.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255) << size;
    }
    EXPECT_EQ(artPicture("icon.png"), artPicture("icons/tarnwick-32.png"));
}

} // namespace
