// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The uninstaller's two pictures load from its own resource library.
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(UninstallArt, bannerIsAPaleGradientFromWhiteToLavender)
{
    const QImage banner(":/uninstall/banner.png");
    ASSERT_FALSE(banner.isNull());
    ASSERT_EQ(banner.size(), QSize(350, 75));
    const QColor left = banner.pixelColor(0, 0);
    const QColor right = banner.pixelColor(349, 0);
    EXPECT_GE(std::min({left.red(), left.green(), left.blue()}), 245) << "left end is white";
    // Lavender: pale, blue above red above green.
    EXPECT_GT(right.blue(), right.red());
    EXPECT_GT(right.red(), right.green());
    EXPECT_GE(right.green(), 180);
}

TEST(UninstallArt, iconIsTheEmblemAt64In256Colours)
{
    const QImage icon(":/uninstall/icon.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(64, 64));
    // A palette picture, and no more colours in it than a palette of 256 holds.
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 16) << "the emblem's shading is gone";
    EXPECT_TRUE(QImage(":/art/picBlue.png").isNull()) << "the uninstaller carries no game art";
}

} // namespace
