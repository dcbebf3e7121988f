// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The uninstaller's two pictures load from its own resource library.
#include <QImage>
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

TEST(UninstallArt, iconIsTheEmblemAt64)
{
    const QImage icon(":/uninstall/icon.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_TRUE(QImage(":/art/picBlue.png").isNull()) << "the uninstaller carries no game art";
}

} // namespace
