// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Every picture is in the resources under its exact name, at its size and format.
#include "tests/art/ArtPictures.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct PictureSize
{
    const char *file;
    int width;
    int height;
    bool plainRgb; // drawn with raster AND/XOR, so it must carry no alpha
};

void PrintTo(const PictureSize &p, std::ostream *os)
{
    *os << p.file;
}

class PictureSizeTest : public testing::TestWithParam<PictureSize>
{
};

TEST_P(PictureSizeTest, loadsFromResourcesAtItsSize)
{
    const PictureSize &p = GetParam();
    const QImage img = artPicture(QString::fromLatin1(p.file));
    ASSERT_FALSE(img.isNull()) << "missing :/art/" << p.file;
    EXPECT_EQ(img.width(), p.width);
    EXPECT_EQ(img.height(), p.height);
    if (p.plainRgb) {
        EXPECT_FALSE(img.hasAlphaChannel());
        // Sheet pictures stay within a 256-colour palette, as palette images would.
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 256);
    }
}

const PictureSize spriteSheet[] = {
    {"picBlue.png", 20, 35, true},
    {"picBlueMask.png", 20, 35, true},
    {"PicWood.png", 20, 35, true},
    {"PicWoodMask.png", 20, 35, true},
    {"picShotDown.png", 3, 8, true},
    {"picShotDownMask.png", 3, 8, true},
    {"picShotUp.png", 3, 8, true},
    {"picShotUpMask.png", 3, 8, true},
    {"picBG.png", 473, 293, true},
    {"picBomb.png", 5, 12, true},
    {"picBombMask.png", 5, 12, true},
    {"picBorderLeft.png", 10, 3, true},
    {"picBorderRight.png", 10, 3, true},
    {"picBorderTop.png", 3, 10, true},
    {"picBorderBottom.png", 3, 10, true},
    {"picBorderCor.png", 13, 13, true},
    {"picBorderTL.png", 13, 13, true},
    {"picBorderTR.png", 13, 13, true},
    {"picBorderBR.png", 13, 13, true},
    {"picBorderBL.png", 13, 13, true},
};
INSTANTIATE_TEST_SUITE_P(SpriteSheet, PictureSizeTest, testing::ValuesIn(spriteSheet));

const PictureSize screens[] = {
    {"banner.png", 70, 40, false},
    {"introWood.png", 40, 70, false},
    {"introBomb.png", 5, 12, false},
    {"logo.png", 325, 65, false},
    {"sideTank.png", 400, 262, false},
    {"advert.png", 350, 200, false},
    {"icon.png", 32, 32, false},
    {"icons/tarnwick-16.png", 16, 16, false},
    {"icons/tarnwick-24.png", 24, 24, false},
    {"icons/tarnwick-32.png", 32, 32, false},
    {"icons/tarnwick-48.png", 48, 48, false},
    {"icons/tarnwick-64.png", 64, 64, false},
    {"icons/tarnwick-128.png", 128, 128, false},
    {"icons/tarnwick-256.png", 256, 256, false},
};
INSTANTIATE_TEST_SUITE_P(Screens, PictureSizeTest, testing::ValuesIn(screens));

TEST(ArtResources, holdNoUninstallerPictures)
{
    // The game links only its own art; the uninstaller's pictures live in their own library.
    EXPECT_TRUE(QImage(":/uninstall/banner.png").isNull());
    EXPECT_TRUE(artPicture("uninstallBanner.png").isNull());
}

} // namespace
